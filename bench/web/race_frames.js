// Frame times of a seeded race in headless Chromium (Debian's, software GL):
// the page plays `?race=SEED&preset=P` (preset 0: 197 marbles) and, after the
// start, measures for a while the time between the browser's frames
// (requestAnimationFrame deltas: mean, median, p95, and the frames dropped,
// each delta counting the 60 Hz frames it missed) and the game's own work per
// frame (steps, drawing), with the canvas's size and the density the page
// chose at the end. Prints one line per figure, or with --matrix one table row
// per case at device scale 1 and 3: a phone held sideways (touch, mobile
// viewport) and an upright window without touch (an upright phone is asked
// to turn and holds the game, so the upright view is measured there).
//
//   node bench/web/race_frames.js [--seed 7] [--preset 0] [--seconds 20]
//                                 [--width 1280] [--height 720] [--scale 1]
//                                 [--phone] [--fixed] [--matrix]
// --fixed keeps the canvas at 2x (capped by the screen) instead of adapting it.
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
const flag = (name) => args.includes(name);
const seed = option("--seed", 7);
const preset = option("--preset", 0);
const seconds = option("--seconds", 20);
const VSYNC_MS = 1000 / 60;

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];
}

async function measure(server, { width, height, scale, phone }) {
  const browser = await launch({ width, height, phone, scale });
  try {
    const game = new Game(browser.page);
    const fixed = flag("--fixed") ? "&resolution=fixed" : "";
    await game.open(`${server.url}?race=${seed}&preset=${preset}${fixed}`);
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
    const canvas = await browser.page.evaluate(() => {
      const c = document.getElementById("canvas");
      return { width: c.width, height: c.height, ratio: Module.quandrelResolution.ratio,
        changes: Module.quandrelResolution.changes };
    });
    const frames = after.frames - before.frames;
    const deltas = intervals.slice(1);
    const sorted = deltas.slice().sort((a, b) => a - b);
    const mean = sorted.reduce((a, b) => a + b, 0) / sorted.length;
    const dropped = deltas.reduce((n, d) => n + Math.max(0, Math.round(d / VSYNC_MS) - 1), 0);
    return {
      mean, median: percentile(sorted, 50), p95: percentile(sorted, 95), dropped,
      expected: Math.round((seconds * 1000) / VSYNC_MS),
      work: (after.busyMs - before.busyMs) / frames, frames, slowest: after.slowestMs, canvas,
      problems: browser.problems,
    };
  } finally {
    await browser.close();
  }
}

(async () => {
  const server = await start({ dir: path.join(ROOT, "build-web", "page") });
  try {
    if (flag("--matrix")) {
      console.log(`race seed ${seed} preset ${preset}, ${seconds} s a case${flag("--fixed") ? ", canvas fixed at 2x" : ""}`);
      console.log("| case | fps | p95 ms | dropped / 60 Hz frames | game work ms | canvas (density) |");
      console.log("|---|---|---|---|---|---|");
      for (const scale of [1, 3]) {
        for (const [name, width, height, phone] of [["landscape phone", 844, 390, true],
          ["portrait window", 390, 844, false]]) {
          const r = await measure(server, { width, height, scale, phone });
          console.log(`| ${name} ${width}x${height} @${scale} | ${(1000 / r.mean).toFixed(1)} | ` +
            `${r.p95.toFixed(1)} | ${r.dropped} / ${r.expected} | ${r.work.toFixed(2)} | ` +
            `${r.canvas.width}x${r.canvas.height} (${r.canvas.ratio}x, ${r.canvas.changes} changes) |`);
          if (r.problems.length) console.log(`page errors: ${r.problems.join("; ")}`);
        }
      }
      return;
    }
    const viewport = { width: option("--width", 1280), height: option("--height", 720) };
    const r = await measure(server, { ...viewport, scale: option("--scale", 1), phone: flag("--phone") });
    console.log(`race seed ${seed} preset ${preset}, ${viewport.width}x${viewport.height}, ${seconds} s`);
    console.log(`frame interval: mean ${r.mean.toFixed(2)} ms (${(1000 / r.mean).toFixed(1)} fps), ` +
      `median ${r.median.toFixed(2)} ms, p95 ${r.p95.toFixed(2)} ms, dropped ${r.dropped} of ${r.expected}`);
    console.log(`game work per frame: mean ${r.work.toFixed(2)} ms over ${r.frames} frames ` +
      `(slowest since start ${r.slowest.toFixed(1)} ms)`);
    console.log(`canvas ${r.canvas.width}x${r.canvas.height} at ${r.canvas.ratio}x ` +
      `(${r.canvas.changes} changes)`);
    if (r.problems.length) console.log(`page errors: ${r.problems.join("; ")}`);
  } finally {
    await server.close();
  }
})();
