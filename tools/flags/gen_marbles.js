#!/usr/bin/env node
// Builds the marble catalogue data (tools/data/marbles.json) from the
// participant lists, the county table and the installed CLDR name sets.
//
// Usage: node gen_marbles.js OUT_FILE
'use strict';

const fs = require('fs');
const path = require('path');

const here = __dirname;
const repo = path.resolve(here, '..', '..');
const nm = path.join(here, 'node_modules');

const presets = JSON.parse(fs.readFileSync(path.join(repo, 'tools/marbles/presets.json'), 'utf8'));
const england = JSON.parse(fs.readFileSync(path.join(repo, 'tools/marbles/england.json'), 'utf8'));

const territories = require(path.join(nm, 'cldr-localenames-full/main/en/territories.json'))
  .main.en.localeDisplayNames.territories;
const subdivisions = require(path.join(nm, 'cldr-subdivisions-full/subdivisions/en/en.json'))
  .subdivisions.localeDisplayNames.subdivisions;
const codeMappings = require(path.join(nm, 'cldr-core/supplemental/codeMappings.json'))
  .supplemental.codeMappings;

// alpha-3 -> alpha-2 from CLDR's code mappings.
const alpha2Of = {};
for (const [a2, m] of Object.entries(codeMappings)) {
  if (/^[A-Z]{2}$/.test(a2) && m._alpha3) alpha2Of[m._alpha3] = a2;
}

// Country codes that are not plain ISO alpha-3: their CLDR id and flag.
const specialCountries = {
  XKX: { cldr: { territory: 'XK' }, flag: 'flag-icons:xk' },
  ENG: { cldr: { subdivision: 'gbeng' }, flag: 'flag-icons:gb-eng' },
  SCO: { cldr: { subdivision: 'gbsct' }, flag: 'flag-icons:gb-sct' },
  WAL: { cldr: { subdivision: 'gbwls' }, flag: 'flag-icons:gb-wls' },
  NIR: { cldr: { subdivision: 'gbnir' }, flag: 'flag-icons:gb-nir' },
  BQ1: { cldr: { subdivision: 'bqbo' }, flag: 'circle-flags:bq-bo' },
  BQ2: { cldr: { subdivision: 'bqsa' }, flag: 'circle-flags:bq-sa' },
  BQ3: { cldr: { subdivision: 'bqse' }, flag: 'circle-flags:bq-se' },
};

// English display names where CLDR's own reads poorly on a marble
// (ampersands, "St.", region qualifiers). Keyed by marble code.
const nameOverrides = {
  ATG: 'Antigua and Barbuda',
  BIH: 'Bosnia and Herzegovina',
  BLM: 'Saint Barthélemy',
  COD: 'DR Congo',
  COG: 'Congo',
  HKG: 'Hong Kong',
  HMD: 'Heard and McDonald Islands',
  KNA: 'Saint Kitts and Nevis',
  LCA: 'Saint Lucia',
  MAC: 'Macao',
  MAF: 'Saint Martin',
  MMR: 'Myanmar',
  PSE: 'Palestine',
  SGS: 'South Georgia and the South Sandwich Islands',
  SHN: 'Saint Helena',
  SJM: 'Svalbard and Jan Mayen',
  SPM: 'Saint Pierre and Miquelon',
  STP: 'São Tomé and Príncipe',
  TCA: 'Turks and Caicos Islands',
  TTO: 'Trinidad and Tobago',
  UMI: 'U.S. Minor Outlying Islands',
  VCT: 'Saint Vincent and the Grenadines',
  WLF: 'Wallis and Futuna',
  'US-GA': 'Georgia (U.S. state)',
};

// The 50 states and the District of Columbia, by postal code.
const usCodes = ('AL AK AZ AR CA CO CT DE DC FL GA HI ID IL IN IA KS KY LA ME MD MA MI MN MS MO ' +
  'MT NE NV NH NJ NM NY NC ND OH OK OR PA RI SC SD TN TX UT VT VA WA WV WI WY').split(' ');
const caCodes = 'AB BC MB NB NL NS NT NU ON PE QC SK YT'.split(' ');

// flag-icon names its state and province files after the English name.
const usFlagFile = { DC: 'district_of_columbia' };
const caFlagFile = { QC: 'québec' };
// States whose flag changed after that set was made: our own rectangle after
// the current design, and the disc from circle-flags, which has it.
const usOwnFlag = { MN: 'circle-flags:us-mn', MS: 'circle-flags:us-ms' };
function flagIconFile(name) {
  return name.toLowerCase().replace(/ /g, '_');
}

function required(table, key, what) {
  const v = table[key];
  if (v === undefined) throw new Error(`no ${what} for ${key}`);
  return v;
}

const marbles = [];

for (const code of presets.all_isos) {
  const special = specialCountries[code];
  let cldr, flag, name;
  if (special) {
    ({ cldr, flag } = special);
    name = cldr.territory ? required(territories, cldr.territory, 'territory name')
                          : required(subdivisions, cldr.subdivision, 'subdivision name');
  } else {
    const a2 = required(alpha2Of, code, 'alpha-2 code');
    cldr = { territory: a2 };
    flag = `flag-icons:${a2.toLowerCase()}`;
    name = required(territories, a2, 'territory name');
  }
  marbles.push({ code, kind: 'country', name: nameOverrides[code] || name, flag, cldr });
}

for (const pc of usCodes) {
  const code = `US-${pc}`;
  const sub = `us${pc.toLowerCase()}`;
  const cldrName = required(subdivisions, sub, 'subdivision name');
  const file = usFlagFile[pc] || flagIconFile(cldrName);
  const entry = { code, kind: 'usa', name: nameOverrides[code] || cldrName,
                  flag: `flag-icon:us/${file}`, cldr: { subdivision: sub } };
  if (usOwnFlag[pc]) {
    entry.flag = `quandrel:${code}`;
    entry.round_flag = usOwnFlag[pc];
  }
  marbles.push(entry);
}

for (const pc of caCodes) {
  const code = `CA-${pc}`;
  const sub = `ca${pc.toLowerCase()}`;
  const cldrName = required(subdivisions, sub, 'subdivision name');
  const file = caFlagFile[pc] || flagIconFile(cldrName);
  marbles.push({ code, kind: 'can', name: cldrName,
                 flag: `flag-icon:ca/${file}`, cldr: { subdivision: sub } });
}

for (const c of england) {
  const flag = `quandrel:${c.code}`;
  const entry = { code: c.code, kind: 'eng', name: c.name, flag, cldr: null };
  if (c.round_flag) entry.round_flag = c.round_flag;
  if (c.cldr) {
    required(subdivisions, c.cldr, 'subdivision name');
    entry.cldr = { subdivision: c.cldr };
  }
  marbles.push(entry);
}

// Display names are identities in the catalogue: they must be unique.
const seen = new Map();
for (const m of marbles) {
  if (seen.has(m.name)) throw new Error(`display name "${m.name}" used by ${seen.get(m.name)} and ${m.code}`);
  seen.set(m.name, m.code);
}

const out = process.argv[2];
if (!out) throw new Error('usage: gen_marbles.js OUT_FILE');
const lines = marbles.map((m) => '  ' + JSON.stringify(m));
fs.mkdirSync(path.dirname(out), { recursive: true });
fs.writeFileSync(out, '[\n' + lines.join(',\n') + '\n]\n');
