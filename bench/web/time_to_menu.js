// Time from the page's address entered to the main menu shown, on a phone
// (844 x 390, scale 2, touch) behind Chromium's network emulation at DevTools'
// "Fast 4G" (165 ms latency, 9 Mb/s down and 1.5 Mb/s up at 90 %): a first
// visit with an empty profile, then a repeat visit in the same profile (the
// offline copy, revalidating only the page). Prints each visit's seconds and
// the bytes the server sent for it.
//
//   node bench/web/time_to_menu.js [--visits 2]
"use strict";
const path = require("path");
const ROOT = path.join(__dirname, "..", "..");
const { launch, Game } = require(path.join(ROOT, "tests", "web", "browser"));
const { start } = require(path.join(ROOT, "tools", "web", "serve"));

const FAST_4G = {
  offline: false,
  latency: 60 * 2.75,
  downloadThroughput: (9 * 1000 * 1000) / 8 * 0.9,
  uploadThroughput: (1.5 * 1000 * 1000) / 8 * 0.9,
};

(async () => {
  const args = process.argv.slice(2);
  const i = args.indexOf("--visits");
  const visits = i >= 0 ? Number(args[i + 1]) : 2;
  const server = await start({ dir: path.join(ROOT, "build-web", "page") });
  const browser = await launch({ width: 844, height: 390 });
  try {
    const { page } = browser;
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", FAST_4G);
    const game = new Game(page);
    for (let visit = 1; visit <= visits; ++visit) {
      const sentBefore = server.sent();
      const started = Date.now();
      await game.open(server.url, 120000);
      await game.waitShown("UI/MainMenu", 120000);
      const seconds = (Date.now() - started) / 1000;
      console.log(`visit ${visit}: main menu after ${seconds.toFixed(2)} s, ` +
        `${server.sent() - sentBefore} bytes sent`);
      // The offline copy is made before the next visit.
      await page.waitForFunction(async () => navigator.serviceWorker.controller &&
        (await caches.keys()).length === 1, null, { timeout: 120000, polling: 200 });
      await page.waitForTimeout(2000);
    }
  } finally {
    await browser.close();
    await server.close();
  }
})();
