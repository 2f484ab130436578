#!/usr/bin/env node
// Builds assets/translations/messages.csv: the game's UI texts (ui_texts.csv) followed by
// the country names COUNTRY_1..COUNTRY_256 in catalogue order, one column per language of
// assets/translations/languages.cfg.
//
// Country names come from CLDR (cldr-localenames-full territories, cldr-subdivisions-full
// for the home nations and the Caribbean Netherlands islands); place_names.csv fills the few
// names CLDR does not translate. The English column is the marble's display name from
// tools/data/marbles.json, which also fixes the catalogue order: countries sorted by display
// name, compared by code point.
//
// Usage: node build.js [--out FILE]   (default: assets/translations/messages.csv)
'use strict';

const fs = require('fs');
const path = require('path');

const ROOT = path.resolve(__dirname, '..', '..');
const LANGUAGES_CFG = path.join(ROOT, 'assets', 'translations', 'languages.cfg');
const UI_TEXTS = path.join(__dirname, 'ui_texts.csv');
const PLACE_NAMES = path.join(__dirname, 'place_names.csv');
const MARBLES = path.join(ROOT, 'tools', 'data', 'marbles.json');
const CLDR_NAMES = path.join(__dirname, 'node_modules', 'cldr-localenames-full', 'main');
const CLDR_SUBDIVISIONS = path.join(__dirname, 'node_modules', 'cldr-subdivisions-full', 'subdivisions');

// Every message key the game looks up, apart from the country names, in table order.
const UI_KEYS = [
  'BUTTON_C', 'BUTTON_M',
  'CREDITS_AGB', 'CREDITS_TH', 'CREDITS_M', 'CREDITS_SE', 'CREDITS_ARR',
  'LAP_YMF',
  'MAP_FL', 'MAP_L', 'MAP_RR', 'MAP_SL',
  'MARBLES_C', 'MARBLES_S',
  'MARBLES_D', 'MARBLES_E', 'MARBLES_AF', 'MARBLES_AS', 'MARBLES_EU', 'MARBLES_NA', 'MARBLES_SA', 'MARBLES_O',
  'MARBLES_CU', 'MARBLES_M', 'MARBLES_SYM',
  'OPTIONS_MV', 'OPTIONS_SEV',
  'SETTINGS_EPL',
];
// Layout texts of the screens (labels and buttons naming a "text_key"): any further
// key of ui_texts.csv, upper case, written after the keys above in file order.
const LAYOUT_KEY = /^[A-Z][A-Z0-9_]*$/;
const COUNTRY_COUNT = 256;

function fail(message) {
  process.stderr.write(`translations: ${message}\n`);
  process.exit(1);
}

function readText(file) {
  try {
    return fs.readFileSync(file, 'utf8');
  } catch (e) {
    fail(`cannot read ${path.relative(ROOT, file)}: ${e.message}`);
  }
  return '';
}

function readJson(file) {
  try {
    return JSON.parse(readText(file));
  } catch (e) {
    fail(`cannot parse ${path.relative(ROOT, file)}: ${e.message}`);
  }
  return null;
}

// Settings text: "[Section]" lines, then "key=<JSON literal>" lines.
function parseSettings(text) {
  const sections = {};
  let current = null;
  for (const raw of text.split(/\r?\n/)) {
    const line = raw.trim();
    if (line === '' || line.startsWith(';') || line.startsWith('#')) continue;
    const header = /^\[(.+)\]$/.exec(line);
    if (header) {
      current = sections[header[1]] = sections[header[1]] || {};
      continue;
    }
    const eq = line.indexOf('=');
    if (eq < 0 || current === null) fail(`languages.cfg: unexpected line "${line}"`);
    current[line.slice(0, eq).trim()] = JSON.parse(line.slice(eq + 1));
  }
  return sections;
}

// RFC 4180 reader: quoted fields may hold commas, doubled quotes and line breaks.
function parseCsv(text) {
  const rows = [];
  let row = [];
  let field = '';
  let quoted = false;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') { field += '"'; i++; }
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') { row.push(field); field = ''; }
    else if (c === '\n' || c === '\r') {
      if (c === '\r' && text[i + 1] === '\n') i++;
      row.push(field); rows.push(row); row = []; field = '';
    } else field += c;
  }
  if (field !== '' || row.length > 0) { row.push(field); rows.push(row); }
  return rows;
}

function csvField(value) {
  return /[",\r\n]/.test(value) ? `"${value.replace(/"/g, '""')}"` : value;
}

// A table keyed by its first column; every row must have a cell for every column.
function readTable(file) {
  const rows = parseCsv(readText(file));
  const header = rows.shift();
  const table = new Map();
  for (const row of rows) {
    if (row.length !== header.length) fail(`${path.basename(file)}: row "${row[0]}" has ${row.length} cells, expected ${header.length}`);
    if (table.has(row[0])) fail(`${path.basename(file)}: "${row[0]}" appears twice`);
    const cells = {};
    header.forEach((h, i) => { cells[h] = row[i]; });
    table.set(row[0], cells);
  }
  return { columns: header.slice(1), table };
}

function compareCodePoints(a, b) {
  const x = Array.from(a);
  const y = Array.from(b);
  for (let i = 0; i < Math.min(x.length, y.length); i++) {
    const d = x[i].codePointAt(0) - y[i].codePointAt(0);
    if (d !== 0) return d;
  }
  return x.length - y.length;
}

function loadLanguages() {
  const langs = parseSettings(readText(LANGUAGES_CFG)).Languages;
  if (!langs || !Array.isArray(langs.names) || !Array.isArray(langs.locales)) fail('languages.cfg needs [Languages] with names and locales');
  if (langs.names.length !== langs.locales.length) fail('languages.cfg: names and locales differ in length');
  if (!langs.locales.includes('en')) fail('languages.cfg: no "en" locale');
  if (new Set(langs.locales).size !== langs.locales.length) fail('languages.cfg: a locale is listed twice');
  return langs.locales;
}

function loadUiTexts(locales) {
  const { columns, table } = readTable(UI_TEXTS);
  for (const locale of locales) if (!columns.includes(locale)) fail(`ui_texts.csv has no column "${locale}"`);
  for (const key of table.keys()) {
    if (UI_KEYS.includes(key)) continue;
    if (!LAYOUT_KEY.test(key) || key.startsWith('COUNTRY_')) fail(`ui_texts.csv: bad layout key "${key}"`);
    for (const locale of locales) if (table.get(key)[locale].trim() === '') fail(`ui_texts.csv: "${key}" has no ${locale} text`);
  }
  for (const key of UI_KEYS) {
    const row = table.get(key);
    if (!row) fail(`ui_texts.csv: missing key "${key}"`);
    for (const locale of locales) if (row[locale].trim() === '') fail(`ui_texts.csv: "${key}" has no ${locale} text`);
  }
  return table;
}

// The country marbles in catalogue order, each with its CLDR id (a territory code such as
// "FR", or a subdivision id such as "gbeng").
function loadCountries() {
  if (!fs.existsSync(MARBLES)) fail('tools/data/marbles.json is missing (the marble catalogue comes with the flags pipeline)');
  const marbles = readJson(MARBLES);
  if (!Array.isArray(marbles)) fail('tools/data/marbles.json: expected a list of marbles');
  const countries = marbles
    .filter((m) => m.kind === 'country')
    .map((m) => {
      const id = m.cldr && (m.cldr.territory || m.cldr.subdivision);
      if (!id) fail(`marble ${m.code} has no CLDR territory or subdivision id`);
      if (typeof m.name !== 'string' || m.name === '') fail(`marble ${m.code} has no display name`);
      return { code: m.code, name: m.name, id };
    });
  if (countries.length !== COUNTRY_COUNT) fail(`expected ${COUNTRY_COUNT} country marbles, found ${countries.length}`);
  countries.sort((a, b) => compareCodePoints(a.name, b.name));
  for (let i = 1; i < countries.length; i++) {
    if (countries[i].name === countries[i - 1].name) fail(`display name "${countries[i].name}" is used twice`);
  }
  return countries;
}

function cldrTerritories(locale) {
  const file = path.join(CLDR_NAMES, locale, 'territories.json');
  return readJson(file).main[locale].localeDisplayNames.territories;
}

function cldrSubdivisions(locale) {
  const file = path.join(CLDR_SUBDIVISIONS, locale, `${locale}.json`);
  if (!fs.existsSync(file)) return {};
  return readJson(file).subdivisions.localeDisplayNames.subdivisions;
}

// Which CLDR form of a territory name the English display name uses ("" for the standard
// one, "-alt-short" or "-alt-variant"), so that every language uses the same form.
function nameForm(englishTerritories, country) {
  for (const form of ['-alt-short', '-alt-variant']) {
    if (englishTerritories[country.id + form] === country.name) return form;
  }
  return '';
}

function countryNames(countries, locales) {
  const places = readTable(PLACE_NAMES).table;
  const english = cldrTerritories('en');
  const forms = new Map(countries.map((c) => [c.id, nameForm(english, c)]));
  const names = {};
  for (const locale of locales) {
    const territories = cldrTerritories(locale);
    const subdivisions = cldrSubdivisions(locale);
    names[locale] = countries.map((c) => {
      if (locale === 'en') return c.name;
      const text = territories[c.id + forms.get(c.id)] || territories[c.id] || subdivisions[c.id]
        || (places.get(c.id) || {})[locale];
      if (!text) fail(`no ${locale} name for ${c.code} (${c.id})`);
      return text;
    });
  }
  return names;
}

function main() {
  const args = process.argv.slice(2);
  const outIndex = args.indexOf('--out');
  const out = outIndex >= 0 ? path.resolve(args[outIndex + 1]) : path.join(ROOT, 'assets', 'translations', 'messages.csv');

  const locales = loadLanguages();
  const ui = loadUiTexts(locales);
  const countries = loadCountries();
  const names = countryNames(countries, locales);

  const lines = [['key', ...locales]];
  for (const key of UI_KEYS) lines.push([key, ...locales.map((l) => ui.get(key)[l])]);
  for (const key of ui.keys())
    if (!UI_KEYS.includes(key)) lines.push([key, ...locales.map((l) => ui.get(key)[l])]);
  countries.forEach((_, i) => lines.push([`COUNTRY_${i + 1}`, ...locales.map((l) => names[l][i])]));

  fs.mkdirSync(path.dirname(out), { recursive: true });
  fs.writeFileSync(out, lines.map((row) => row.map(csvField).join(',')).join('\n') + '\n');
}

main();
