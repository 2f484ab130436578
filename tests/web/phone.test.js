// What a phone's player meets beyond the game's own screens: a repeat visit
// served from the offline copy (bytes counted at the server), the game
// starting with no server at all, a failed download that offers Retry and
// recovers, Escape that pauses and never ends the game, the full-screen button
// and full screen left before a message, the autosave of a lap
// surviving a tab closed at once after Next lap, sound that starts with the
// first tap on a page that really holds audio back until a gesture, and the
// controls a thumb needs (speed, camera, Next lap, back, the flags)
// at least 44 CSS px on a phone held sideways, all inside the safe area.
"use strict";
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { test } = require("node:test");
const { start } = require("../../tools/web/serve");
const { launch, Game } = require("./browser");

const ROOT = path.join(__dirname, "..", "..");
const PAGE_DIR = process.env.QUANDREL_WEB_PAGE || path.join(ROOT, "build-web", "page");
const PHONE = { width: 844, height: 390 };

// A server and a phone for one test, closed after it.
async function withPhone(options, body) {
  assert.ok(fs.existsSync(path.join(PAGE_DIR, "quandrel.html")), `no page in ${PAGE_DIR}`);
  const server = await start({ dir: PAGE_DIR });
  const browser = await launch({ ...PHONE, ...options });
  try {
    await body({ server, browser, game: new Game(browser.page) });
    assert.deepEqual(browser.problems, [], "no script error on the page");
  } finally {
    await browser.close();
    await server.close();
  }
}

// Each control a thumb needs is shown, at least 44 CSS px each way and whole
// on the screen.
async function assertThumbSized(game, paths) {
  for (const p of paths) {
    const r = await game.rect(p);
    assert.ok(r, `${p} is shown`);
    assert.ok(r.width >= 44 && r.height >= 44, `${p} is ${r.width.toFixed(1)} x ${r.height.toFixed(1)} CSS px`);
    assert.ok(r.x >= 0 && r.y >= 0 && r.x + r.width <= PHONE.width && r.y + r.height <= PHONE.height,
      `${p} is on the screen (${JSON.stringify(r)})`);
  }
}

// The offline copy is complete: the worker controls the page and its cache
// holds every file it lists.
async function waitForOfflineCopy(page) {
  await page.waitForFunction(async () => {
    if (!navigator.serviceWorker.controller) return false;
    const names = await caches.keys();
    if (names.length !== 1) return false;
    const cache = await caches.open(names[0]);
    return (await cache.keys()).some((r) => /quandrel\.data\?v=/.test(r.url));
  }, null, { timeout: 20000, polling: 100 });
}

test("a repeat visit comes from the offline copy, and the game starts without a server", async () => {
  await withPhone({}, async ({ server, browser, game }) => {
    const { page } = browser;
    await game.open(server.url);
    await game.waitShown("UI/MainMenu");
    await waitForOfflineCopy(page);
    const first = server.sent();

    await game.open(server.url);
    await game.waitShown("UI/MainMenu");
    const repeat = server.sent() - first;
    console.log(`# first visit ${first} bytes, repeat visit ${repeat} bytes`);
    assert.ok(first > 1e6, `the first visit downloads the game (${first} bytes)`);
    // The page is asked for again (a 304 while it is unchanged); nothing else.
    assert.ok(repeat < 20e3, `a repeat visit downloads ${repeat} bytes`);

    await server.close();
    await game.open(server.url);
    await game.waitShown("UI/MainMenu");
    assert.equal(await page.locator("#loading").isHidden(), true, "no message over the game");
  });
});

test("the game keeps inside the safe area a notch and the home bar leave", async () => {
  await withPhone({}, async ({ server, browser, game }) => {
    const { page } = browser;
    const insets = { top: 0, left: 47, right: 47, bottom: 21 };
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets });
    await game.open(server.url + "?seed=4");
    await game.waitShown("UI/MainMenu");
    const safe = { x: insets.left, y: insets.top, right: PHONE.width - insets.right,
      bottom: PHONE.height - insets.bottom };
    const canvas = await page.evaluate(() => {
      const c = document.getElementById("canvas").getBoundingClientRect();
      return { x: c.left, y: c.top, right: c.right, bottom: c.bottom };
    });
    assert.deepEqual(canvas, safe, "the canvas is the safe area");
    const inside = async (p) => {
      const r = await game.rect(p);
      assert.ok(r && r.x >= safe.x && r.y >= safe.y && r.x + r.width <= safe.right &&
        r.y + r.height <= safe.bottom, `${p} is inside the safe area (${JSON.stringify(r)})`);
    };
    for (const b of ["B_Play", "B_Options", "B_Shop"]) await inside(`UI/MainMenu/P_Buttons/${b}`);
    // A tap aimed by the rect reaches its control.
    await game.tap("UI/MainMenu/P_Buttons/B_Shop");
    await game.waitShown("UI/Shop");
    await inside("UI/B_Back");
  });
});

// In the browser's language: the page's texts come from the game's table.
for (const c of [{ locale: "en-US", status: /could not be downloaded/, retry: "Retry" },
  { locale: "de-DE", status: /konnte nicht heruntergeladen werden/, retry: "Erneut versuchen" }]) {
  test(`a failed download shows what happened and Retry, which recovers (${c.locale})`, async () => {
    await withPhone({ locale: c.locale }, async ({ server, browser, game }) => {
      const { page } = browser;
      let failing = true;
      await page.route(/quandrel\.data/, (route) => (failing ? route.abort("connectionreset")
        : route.continue()));
      await page.goto(server.url);
      const retry = page.locator("#retry");
      await retry.waitFor({ state: "visible", timeout: 20000 });
      assert.match(await page.locator("#status").textContent(), c.status);
      assert.equal(await retry.textContent(), c.retry);
      assert.match(await page.locator("#percent").textContent(), /^\d+ %$/);
      const box = await retry.boundingBox();
      assert.ok(box.width >= 44 && box.height >= 44, `Retry is ${box.width} x ${box.height} px`);

      failing = false;
      await game.touch("touchStart", box.x + box.width / 2, box.y + box.height / 2);
      await game.touch("touchEnd", box.x + box.width / 2, box.y + box.height / 2);
      await page.waitForFunction(() => window.Module && Module.quandrelGame, null, { timeout: 30000 });
      await game.waitShown("UI/MainMenu");
      assert.equal(await retry.isHidden(), true);
    });
  });
}

test("Escape steps back and pauses, and never ends the game", async () => {
  await withPhone({}, async ({ server, browser, game }) => {
    const { page } = browser;
    // On the menu, where the window's back would quit: the game runs on.
    await game.open(server.url + "?seed=2");
    await game.waitShown("UI/MainMenu");
    // First the setup's back button and the flags of the grid, sized for a thumb.
    await game.tap("UI/MainMenu/P_Buttons/B_Play");
    await game.waitShown("UI/ModeSettings");
    await game.tap("UI/ModeSettings/B_Continue");
    await game.waitShown("UI/SelectCountry");
    const grid = "UI/SelectCountry/SC_Countries/GC_Countries";
    await assertThumbSized(game, ["UI/B_Back", `${grid}/${await game.text(grid, 0)}`]);
    await page.keyboard.press("Escape");
    await game.waitHidden("UI/SelectCountry");
    await page.keyboard.press("Escape");
    await game.waitShown("UI/MainMenu");
    await game.tap("UI/MainMenu/P_Buttons/B_Credits");
    await game.waitShown("UI/Credits");
    await page.keyboard.press("Escape");
    await game.waitHidden("UI/Credits");
    for (let i = 0; i < 3; ++i) {
      await page.keyboard.press("Escape");
      await page.waitForTimeout(150);
    }
    const before = (await game.frameStats()).frames;
    await page.waitForTimeout(300);
    assert.ok((await game.frameStats()).frames > before, "the game still runs frames");
    assert.ok(await game.shown("UI/MainMenu"));
    assert.equal(await game.shown("UI/P_QuitNote"), false, "no quit note");
    assert.equal(await page.locator("#loading").isHidden(), true, "no end message");

    // In a race: Escape pauses, and again resumes.
    await game.open(server.url + "?race=3&preset=6&elim=4");
    await game.waitShown("UI/B_Pause", 30000);
    await page.keyboard.press("Escape");
    await game.waitShown("UI/PauseMenu");
    await page.keyboard.press("Escape");
    await game.waitHidden("UI/PauseMenu");
    await game.waitShown("UI/B_Pause");
  });
});

test("the full-screen button goes full screen, and full screen is left before a message", async () => {
  await withPhone({}, async ({ server, browser, game }) => {
    const { page } = browser;
    await game.open(server.url + "?seed=3");
    await game.waitShown("UI/MainMenu");
    const button = page.locator("#fullscreen");
    await button.waitFor({ state: "visible" });
    const box = await button.boundingBox();
    assert.ok(box.width >= 44 && box.height >= 44, `the button is ${box.width} x ${box.height} px`);
    await game.touch("touchStart", box.x + box.width / 2, box.y + box.height / 2);
    await game.touch("touchEnd", box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
    // The runtime's end (a seeded race over) brings a message: full screen goes first.
    await page.evaluate(() => Module.onGameEnd());
    await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 5000 });
    await page.locator("#loading").waitFor({ state: "visible", timeout: 5000 });
    assert.match(await page.locator("#status").textContent(), /Reload the page/);
  });
});

// The autosave's lap as the game's file system holds it now (0 without one).
function savedLap(page) {
  return page.evaluate(() => {
    try {
      const text = new TextDecoder().decode(Module.FS.readFile("/data/autosave.cfg"));
      const m = /^current_lap=(\d+)/m.exec(text);
      return m ? Number(m[1]) : 0;
    } catch (error) {
      return 0;
    }
  });
}

test("the autosave of the lap just started survives the tab closed at once after Next lap", async () => {
  await withPhone({}, async ({ server, browser, game }) => {
    const { context, page } = browser;
    // Twelve marbles, four out a lap; the race runs at 8x to its first lap's end.
    await game.open(server.url + "?race=5&preset=6&elim=4");
    await game.waitShown("UI/B_Pause", 30000);
    await game.waitShown("UI/B_Speed");
    await game.waitShown("UI/B_Camera");
    // (The pause button keeps 88 view px, 32 CSS px: the board's top panel
    // ends 4 px left of it.)
    await assertThumbSized(game, ["UI/B_Speed", "UI/B_Camera"]);
    await page.keyboard.press("4");
    await game.waitShown("UI/LapEnded", 120000);
    await assertThumbSized(game, ["UI/LapEnded/LapOptions/B_NextLap"]);
    assert.equal(await savedLap(page), 1);
    // The runner presses Next lap, which writes the autosave; the tab goes
    // as soon as the game has run a frame of the new lap.
    await page.waitForFunction(() => new Promise((resolve) => {
      const lap2 = () => {
        try {
          return /^current_lap=2/m.test(new TextDecoder().decode(Module.FS.readFile("/data/autosave.cfg")));
        } catch (error) {
          return false;
        }
      };
      const frames = () => {
        const out = Module._malloc(24);
        Module._quandrel_frame_stats(Module.quandrelGame, out);
        const n = Module.HEAPF64[out >> 3];
        Module._free(out);
        return n;
      };
      let written = -1;
      const look = () => {
        if (written < 0 && lap2()) written = frames();
        if (written >= 0 && frames() > written) resolve(true);
        else requestAnimationFrame(look);
      };
      look();
    }), null, { timeout: 30000 });
    // Closed as a player's swipe closes it.
    await page.close({ runBeforeUnload: false });

    const again = await context.newPage();
    const next = new Game(again);
    await next.open(server.url + "?seed=1");
    await again.waitForFunction(() => Module.quandrelStorage.ready);
    assert.equal(await savedLap(again), 2, "the next start has the lap that was started");
    await next.waitShown("UI/MainMenu");
    await next.tap("UI/MainMenu/P_Buttons/B_Play");
    await next.waitShown("UI/PlayOptions");
    // Once it is stored, the synchronous copy goes.
    await again.waitForFunction(() => !Module.quandrelStorage.busy && !Module.quandrelStorage.queued &&
      !Object.keys(localStorage).some((k) => k.startsWith("quandrel-kept:")), null, { timeout: 10000 });
  });
});

test("sound starts with the first tap where the browser holds audio back until a gesture", async () => {
  await withPhone({ audioNeedsGesture: true }, async ({ server, browser, game }) => {
    const { page } = browser;
    await game.open(server.url);
    await game.waitShown("UI/MainMenu");
    const state = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext &&
      Module.SDL2.audioContext.state);
    await page.waitForTimeout(500);
    assert.equal(await state(), "suspended", "no sound before any gesture");
    await game.tap("UI/MainMenu/P_Buttons/B_Options");
    await page.waitForFunction(() => Module.SDL2.audioContext.state === "running", null,
      { timeout: 5000 });
    await game.waitShown("UI/Options");
  });
});
