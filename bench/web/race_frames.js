// Frame times of a seeded race in headless Chromium (Debian's, software GL):
// the page plays `?race=SEED&preset=P` (preset 0: 197 marbles) and, after the
// start, measures for a while the time between the browser's frames and the
// game's own work per frame (steps, drawing). Prints one line per figure.
//
//   node bench/web/race_frames.js [--seed 7] [--preset 0] [--seconds 20]
//                                 [--width 1280] [--height 720] [--scale 1]
"use strict";
const path = require("path");
const ROOT = path.join(__dirname, "..", "..");
const { launch, Game } = require(path.join(ROOT, "tests", "web", "browser"));
const { start } = require(path.join(ROOT, "tools", "web", "serve"));

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? Number(args[i + 1]) : fallback;
};
const seed = option("--seed", 7);
const preset = option("--preset", 0);
const seconds = option("--seconds", 20);
const viewport = { width: option("--width", 1280), height: option("--height", 720) };

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];
}

(async () => {
  const server = await start({ dir: path.join(ROOT, "build-web", "page") });
  const browser = await launch({ ...viewport, phone: false, scale: option("--scale", 1) });
  try {
    const game = new Game(browser.page);
    await game.open(`${server.url}?race=${seed}&preset=${preset}`);
    await browser.page.waitForTimeout(3000);  // the marbles are made and start to roll
    const before = await game.frameStats();
    const intervals = await browser.page.evaluate((ms) => new Promise((done) => {
      const out = [];
      let last = performance.now();
      const end = last + ms;
      const tick = (now) => {
        out.push(now - last);
        last = now;
        if (now < end) requestAnimationFrame(tick);
        else done(out);
      };
      requestAnimationFrame(tick);
    }), seconds * 1000);
    const after = await game.frameStats();
    const frames = after.frames - before.frames;
    const sorted = intervals.slice(1).sort((a, b) => a - b);
    const mean = sorted.reduce((a, b) => a + b, 0) / sorted.length;
    console.log(`race seed ${seed} preset ${preset}, ${viewport.width}x${viewport.height}, ${seconds} s`);
    console.log(`frame interval: mean ${mean.toFixed(2)} ms (${(1000 / mean).toFixed(1)} fps), ` +
      `median ${percentile(sorted, 50).toFixed(2)} ms, p95 ${percentile(sorted, 95).toFixed(2)} ms`);
    console.log(`game work per frame: mean ${((after.busyMs - before.busyMs) / frames).toFixed(2)} ms ` +
      `over ${frames} frames (slowest since start ${after.slowestMs.toFixed(1)} ms)`);
    if (browser.problems.length) console.log(`page errors: ${browser.problems.join("; ")}`);
  } finally {
    await browser.close();
    await server.close();
  }
})();
