// Serves the built page (build-web/page/) on 127.0.0.1 only. Files with a .gz
// sibling go out gzip-encoded to a browser that accepts it, which is what a
// phone downloads. A versioned URL (?v=HASH, see version-page.js) never
// changes, so the browser keeps it for a year without asking; the rest (the
// page, its worker, the manifest) is asked for each time and answered 304
// while its validator still holds. As a program it prints the page's address
// and serves until stopped:
//
//   node tools/web/serve.js [--port N] [--dir DIR]
//
// As a module: start({dir, port}) resolves to {url, close, sent} where sent()
// is the body bytes sent so far and close() also drops open connections.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
};
const YEAR = 365 * 24 * 3600;

function start({ dir, port = 0 }) {
  const root = path.resolve(dir);
  let sent = 0;
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://127.0.0.1");
    let rel = decodeURIComponent(url.pathname);
    if (rel === "/") rel = "/quandrel.html";
    const file = path.join(root, path.normalize(rel));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404, { "Content-Type": "text/plain" });
      res.end("not found\n");
      return;
    }
    let body = file;
    const gz = file + ".gz";
    const encoded = /\bgzip\b/.test(req.headers["accept-encoding"] || "") && fs.existsSync(gz) &&
      fs.statSync(gz).mtimeMs >= fs.statSync(file).mtimeMs;
    if (encoded) body = gz;
    const stat = fs.statSync(body);
    const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${encoded ? "-gz" : ""}"`;
    const headers = {
      "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
      "Cache-Control": url.searchParams.has("v") ? `public, max-age=${YEAR}, immutable` : "no-cache",
      "ETag": etag,
      "Last-Modified": new Date(stat.mtimeMs).toUTCString(),
      "Vary": "Accept-Encoding",
    };
    if (encoded) headers["Content-Encoding"] = "gzip";
    if ((req.headers["if-none-match"] || "").split(/\s*,\s*/).includes(etag)) {
      res.writeHead(304, headers);
      res.end();
      return;
    }
    headers["Content-Length"] = stat.size;
    res.writeHead(200, headers);
    if (req.method === "HEAD") {
      res.end();
      return;
    }
    const stream = fs.createReadStream(body);
    stream.on("data", (chunk) => { sent += chunk.length; });
    stream.pipe(res);
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      const address = server.address();
      resolve({
        url: `http://127.0.0.1:${address.port}/`,
        close: () => new Promise((done) => {
          server.close(done);
          server.closeAllConnections();  // kept-alive ones too: the page meets no server
        }),
        sent: () => sent,
      });
    });
  });
}

module.exports = { start };

if (require.main === module) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  const dir = option("--dir", path.join(__dirname, "..", "..", "build-web", "page"));
  start({ dir, port: Number(option("--port", "8080")) }).then(({ url }) => {
    console.log(`Quandrel is served at ${url} (Ctrl+C stops it)`);
  }, (error) => {
    console.error(`serve.js: ${error.message}`);
    process.exit(1);
  });
}
