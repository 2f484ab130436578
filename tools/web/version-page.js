// Versions the built page for long caching: each of the runtime's files gets
// its content's hash in its URL (quandrel.wasm?v=HASH), which the page's loader
// reads from the table written into quandrel.html; the service worker is
// written with the same list, and the manifest and the icons are put beside
// the page. A new build changes exactly the URLs of the files that changed.
//
//   node tools/web/version-page.js PAGE_DIR WEB_SOURCE_DIR
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");

const RUNTIME = ["quandrel.js", "quandrel.wasm", "quandrel.data"];

function hashOf(file) {
  return crypto.createHash("sha256").update(fs.readFileSync(file)).digest("hex").slice(0, 16);
}

function main([pageDir, sourceDir]) {
  if (!pageDir || !sourceDir) {
    console.error("usage: version-page.js PAGE_DIR WEB_SOURCE_DIR");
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
  const marker = "/*QUANDREL_FILES*/{}";
  if (!html.includes(marker)) {
    console.error(`version-page.js: ${htmlFile} has no ${marker}`);
    return 1;
  }
  fs.writeFileSync(htmlFile, html.replace(marker, JSON.stringify(files)));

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

process.exitCode = main(process.argv.slice(2));
