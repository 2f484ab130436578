// Versions the built page for long caching: each of the runtime's files gets
// its content's hash in its URL (quandrel.wasm?v=HASH), which the page's loader
// reads from the table written into quandrel.html; the service worker is
// written with the same list, and the manifest and the icons are put beside
// the page. A new build changes exactly the URLs of the files that changed.
// The page's own texts (loading, Retry, turn the phone: WEB_SOURCE_DIR/texts.csv,
// drawn by the browser, so neither in the game's table nor its fonts) are
// written into the page in every language of the game's message table, as
// the page shows them before the game's files are in; a language or a text
// missing there fails the build.
//
//   node tools/web/version-page.js PAGE_DIR WEB_SOURCE_DIR MESSAGES_CSV
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");

const RUNTIME = ["quandrel.js", "quandrel.wasm", "quandrel.data"];

function hashOf(file) {
  return crypto.createHash("sha256").update(fs.readFileSync(file)).digest("hex").slice(0, 16);
}

// The rows of a CSV text (RFC 4180: quoted fields, doubled quotes).
function parseCsv(text) {
  const rows = [];
  let row = [];
  let field = "";
  let quoted = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') {
        field += '"';
        ++i;
      } else if (c === '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c === '"') {
      quoted = true;
    } else if (c === ",") {
      row.push(field);
      field = "";
    } else if (c === "\n" || c === "\r") {
      if (c === "\r" && text[i + 1] === "\n") ++i;
      row.push(field);
      rows.push(row);
      row = [];
      field = "";
    } else {
      field += c;
    }
  }
  if (field !== "" || row.length) rows.push([...row, field]);
  return rows;
}

// {languages: [...], KEY: [text in each language]} of the page's table,
// checked against the languages of the game's message table.
function pageTexts(textsCsv, messagesCsv) {
  const [header, ...rows] = parseCsv(fs.readFileSync(textsCsv, "utf8"));
  const [gameHeader] = parseCsv(fs.readFileSync(messagesCsv, "utf8").split(/\r?\n/, 1)[0] + "\n");
  const languages = header.slice(1);
  const missing = gameHeader.slice(1).filter((language) => !languages.includes(language));
  if (missing.length) throw new Error(`${textsCsv} has no column for ${missing.join(", ")}`);
  const texts = { languages };
  for (const row of rows) {
    if (!row[0]) continue;
    const empty = languages.filter((language, i) => !row[i + 1]);
    if (empty.length) throw new Error(`${textsCsv}: ${row[0]} has no ${empty.join(", ")} text`);
    texts[row[0]] = row.slice(1, languages.length + 1);
  }
  return texts;
}

// The page as shipped: the source's comments (script comments on their own
// line or after a statement, style comments, HTML comments, with the
// runtime's inert tag), its indentation and blank lines stay in the source
// (the page has no multi-line literal).
function withoutComments(html) {
  return html
    .replace(/<!--[\s\S]*?-->\n?/g, "")
    .replace(/<style>[\s\S]*?<\/style>/g, (style) => style.replace(/[ \t]*\/\*[\s\S]*?\*\/\n?/g, ""))
    .replace(/^[ \t]*\/\/.*\n/gm, "")
    .replace(/([;{,]) +\/\/ .*$/gm, "$1")
    .replace(/^[ \t]+/gm, "")
    .replace(/\n{2,}/g, "\n");
}

function main([pageDir, sourceDir, messagesCsv]) {
  if (!pageDir || !sourceDir || !messagesCsv) {
    console.error("usage: version-page.js PAGE_DIR WEB_SOURCE_DIR MESSAGES_CSV");
    return 2;
  }
  const files = {};
  for (const name of RUNTIME) {
    const file = path.join(pageDir, name);
    files[name] = { url: `${name}?v=${hashOf(file)}`, size: fs.statSync(file).size };
  }

  fs.mkdirSync(path.join(pageDir, "icons"), { recursive: true });
  const icons = fs.readdirSync(path.join(sourceDir, "icons")).filter((f) => f.endsWith(".png"));
  for (const icon of icons)
    fs.copyFileSync(path.join(sourceDir, "icons", icon), path.join(pageDir, "icons", icon));
  fs.copyFileSync(path.join(sourceDir, "manifest.webmanifest"),
    path.join(pageDir, "manifest.webmanifest"));

  const htmlFile = path.join(pageDir, "quandrel.html");
  const html = fs.readFileSync(htmlFile, "utf8");
  const markers = { "/*QUANDREL_FILES*/{}": files, "/*QUANDREL_TEXTS*/{}":
    pageTexts(path.join(sourceDir, "texts.csv"), messagesCsv) };
  let page = html;
  for (const [marker, value] of Object.entries(markers)) {
    if (!page.includes(marker)) {
      console.error(`version-page.js: ${htmlFile} has no ${marker}`);
      return 1;
    }
    page = page.replace(marker, JSON.stringify(value));
  }
  fs.writeFileSync(htmlFile, withoutComments(page));

  // The worker's version covers everything it caches, so a change to any of
  // them installs a new copy.
  const cached = [...RUNTIME.map((name) => files[name].url), "manifest.webmanifest",
    ...icons.map((icon) => `icons/${icon}`)];
  const version = crypto.createHash("sha256")
    .update(cached.join("\n"))
    .update(fs.readFileSync(htmlFile))
    .update(fs.readFileSync(path.join(sourceDir, "manifest.webmanifest")))
    .update(Buffer.concat(icons.map((icon) => fs.readFileSync(path.join(sourceDir, "icons", icon)))))
    .digest("hex").slice(0, 16);
  const worker = fs.readFileSync(path.join(sourceDir, "sw.js"), "utf8")
    .replace('/*QUANDREL_VERSION*/"dev"', JSON.stringify(version))
    .replace("/*QUANDREL_PRECACHE*/[]", JSON.stringify(cached));
  fs.writeFileSync(path.join(pageDir, "sw.js"), worker);
  console.log(`version-page.js: build ${version}`);
  return 0;
}

try {
  process.exitCode = main(process.argv.slice(2));
} catch (error) {
  console.error(`version-page.js: ${error.message}`);
  process.exitCode = 1;
}
