// "Save clip" in the page: a seeded race (?race=...) whose between-laps
// screen offers the clip; a tap on it downloads the lap just run, recorded
// from the canvas by the browser, as a WebM file.
"use strict";
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { test, before, after } = require("node:test");
const { start } = require("../../tools/web/serve");
const { launch, Game } = require("./browser");

const ROOT = path.join(__dirname, "..", "..");
const PAGE_DIR = process.env.QUANDREL_WEB_PAGE || path.join(ROOT, "build-web", "page");
const SHOTS = process.env.QUANDREL_WEB_SHOTS || path.join(ROOT, "build-web", "shots");

let server;
let browser;

before(async () => {
  assert.ok(fs.existsSync(path.join(PAGE_DIR, "quandrel.html")), `no page in ${PAGE_DIR}`);
  fs.mkdirSync(SHOTS, { recursive: true });
  server = await start({ dir: PAGE_DIR });
  browser = await launch({ width: 844, height: 390 });
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
});

test("Save clip between laps downloads the lap as a WebM file", async () => {
  const { page, problems } = browser;
  const game = new Game(page);
  // South America's 12 marbles, 6 out per lap: lap 1 ends within a minute.
  await game.open(server.url + "?race=3&preset=6&elim=6");
  const save = "UI/LapEnded/ClipOffer/B_SaveClip";
  await game.waitShown(save, 120000);
  await page.screenshot({ path: path.join(SHOTS, "clip-offer.png") });
  const downloading = page.waitForEvent("download", { timeout: 20000 });
  await game.tap(save);
  const download = await downloading;
  assert.equal(download.suggestedFilename(), "quandrel-3-lap1.webm");
  const file = path.join(SHOTS, download.suggestedFilename());
  await download.saveAs(file);
  const bytes = fs.readFileSync(file);
  // A recording of the whole lap, not a few frames, in a WebM (EBML) file.
  assert.ok(bytes.length > 100000, `the clip has ${bytes.length} bytes`);
  assert.deepEqual([...bytes.subarray(0, 4)], [0x1a, 0x45, 0xdf, 0xa3]);
  await game.waitShown("UI/LapEnded/ClipOffer/L_ClipStatus", 5000);
  assert.deepEqual(problems, []);
});
