// Drives the page in Debian's Chromium (no browser download): a fresh profile,
// the flags a closed network needs, a touch screen, and helpers that aim at the
// game's controls by node path and touch them with real touch events.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { chromium } = require("playwright-core");

const CHROMIUM = process.env.QUANDREL_CHROMIUM || "/usr/bin/chromium";
const FLAGS = [
  "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
];

// A browser with a profile of its own (removed by close()); a phone when
// `phone` is set (touch, mobile viewport), speaking `locale`. With `audioNeedsGesture` the page's
// audio is held back until a gesture as a phone's browser does (headless
// Chromium lets it start at once whatever its flags say): an audio context
// starts suspended, and resume() starts it only in the listener of a gesture
// that counts as one (the end of a tap, a click, a key; never a touchstart),
// else waits for good.
// Playwright adds --no-sandbox itself when it runs as root.
async function launch({ width, height, phone = true, scale = 2, audioNeedsGesture = false,
  locale = "en-US" }) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quandrel-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    args: FLAGS,  // the fresh profile goes in as --user-data-dir
    viewport: { width, height },
    deviceScaleFactor: scale,
    hasTouch: phone,
    isMobile: phone,
    locale,
  });
  if (audioNeedsGesture) {
    await context.addInitScript(() => {
      const Real = window.AudioContext || window.webkitAudioContext;
      class HeldBack extends Real {
        constructor(...options) {
          super(...options);
          Real.prototype.suspend.call(this);
        }
        resume() {
          // What starts sound on a phone; headless Chromium also counts a
          // touchstart, a phone's browser does not.
          const event = window.event;
          const gesture = event && event.isTrusted &&
            ["touchend", "pointerup", "click", "keydown", "mousedown"].includes(event.type);
          if (!gesture || !navigator.userActivation.isActive) return new Promise(() => {});
          return Real.prototype.resume.call(this);
        }
      }
      window.AudioContext = HeldBack;
      window.webkitAudioContext = HeldBack;
    });
  }
  const page = context.pages()[0] || (await context.newPage());
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, page, problems, close };
}

// The game's side of a loaded page.
class Game {
  constructor(page) {
    this.page = page;
    this.cdp = null;
  }

  // Loads `url` and waits until the game has opened its scene.
  async open(url, timeout = 60000) {
    await this.page.goto(url);
    await this.page.waitForFunction(() => window.Module && Module.quandrelGame, null, { timeout });
  }

  shown(nodePath) {
    return this.page.evaluate((p) =>
      Module.ccall("quandrel_shown", "number", ["number", "string"], [Module.quandrelGame, p]) === 1,
    nodePath);
  }

  async waitShown(nodePath, timeout = 20000) {
    await this.page.waitForFunction((p) =>
      Module.ccall("quandrel_shown", "number", ["number", "string"], [Module.quandrelGame, p]) === 1,
    nodePath, { timeout, polling: 50 });
  }

  async waitHidden(nodePath, timeout = 20000) {
    await this.page.waitForFunction((p) =>
      Module.ccall("quandrel_shown", "number", ["number", "string"], [Module.quandrelGame, p]) === 0,
    nodePath, { timeout, polling: 50 });
  }

  // The control's rect in page pixels ({x, y, width, height}), null when not
  // shown (the game gives it from the canvas's corner, which a safe area moves).
  rect(nodePath) {
    return this.page.evaluate((p) => {
      const box = Module._malloc(16);
      const ok = Module.ccall("quandrel_rect", "number", ["number", "string", "number"],
        [Module.quandrelGame, p, box]);
      const f = Module.HEAPF32.subarray(box >> 2, (box >> 2) + 4);
      const corner = Module.canvas.getBoundingClientRect();
      const r = ok ? { x: corner.left + f[0], y: corner.top + f[1], width: f[2], height: f[3] } : null;
      Module._free(box);
      return r;
    }, nodePath);
  }

  // A label's or a button's text, or with index >= 0 the name of a node's
  // index-th child.
  text(nodePath, index = -1) {
    return this.page.evaluate(([p, i]) => {
      const ptr = Module.ccall("quandrel_text", "number", ["number", "string", "number"],
        [Module.quandrelGame, p, i]);
      const s = Module.UTF8ToString(ptr);
      Module._free(ptr);
      return s;
    }, [nodePath, index]);
  }

  // Waits until the label's (or button's) text matches `pattern` (the frame
  // that reads a gesture may come a little after it); returns the text.
  async waitText(nodePath, pattern, timeout = 10000) {
    const deadline = Date.now() + timeout;
    let text = await this.text(nodePath);
    while (!pattern.test(text) && Date.now() < deadline) {
      await this.page.waitForTimeout(50);
      text = await this.text(nodePath);
    }
    return text;
  }

  // Frames run, their total and slowest work (ms).
  frameStats() {
    return this.page.evaluate(() => {
      const out = Module._malloc(24);
      Module._quandrel_frame_stats(Module.quandrelGame, out);
      const f = Module.HEAPF64.subarray(out >> 3, (out >> 3) + 3);
      const stats = { frames: f[0], busyMs: f[1], slowestMs: f[2] };
      Module._free(out);
      return stats;
    });
  }

  async touch(type, x, y) {
    if (!this.cdp) this.cdp = await this.page.context().newCDPSession(this.page);
    const points = type === "touchEnd" ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    await this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  }

  // A finger down on the centre of the control and up again a few frames later.
  async tap(nodePath) {
    const r = await this.rect(nodePath);
    if (!r) throw new Error(`${nodePath} is not shown`);
    const x = r.x + r.width / 2;
    const y = r.y + r.height / 2;
    await this.touch("touchStart", x, y);
    await this.page.waitForTimeout(60);
    await this.touch("touchEnd", x, y);
    await this.page.waitForTimeout(60);
  }

  // A finger drawn from one page point to another in `steps` moves.
  async drag(from, to, steps = 10) {
    await this.touch("touchStart", from.x, from.y);
    for (let i = 1; i <= steps; ++i) {
      await this.page.waitForTimeout(20);
      await this.touch("touchMove", from.x + ((to.x - from.x) * i) / steps,
        from.y + ((to.y - from.y) * i) / steps);
    }
    await this.page.waitForTimeout(40);
    await this.touch("touchEnd", to.x, to.y);
    await this.page.waitForTimeout(60);
  }
}

module.exports = { launch, Game };
