// The page as a player on a phone meets it: served from 127.0.0.1, the main
// menu, the options (music to 20 %, saved), a reload that keeps the setting,
// and Play through the setup to a running race, all with touch events on a
// phone-sized viewport; in the race the watch keys (F, the digits) of a
// keyboard. Screenshots go to $QUANDREL_WEB_SHOTS (default
// build-web/shots/).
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
// A phone held sideways (CSS px), as the game is played; the menu is also shot upright.
const PHONE = { width: 844, height: 390 };

let server;
let browser;

before(async () => {
  assert.ok(fs.existsSync(path.join(PAGE_DIR, "quandrel.html")), `no page in ${PAGE_DIR}`);
  fs.mkdirSync(SHOTS, { recursive: true });
  server = await start({ dir: PAGE_DIR });
  browser = await launch(PHONE);
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
});

async function shot(page, name) {
  await page.screenshot({ path: path.join(SHOTS, name) });
}

// The connectivity probe's address, as packaged.
function probeUrl() {
  const cfg = fs.readFileSync(path.join(ROOT, "assets", "config", "services.cfg"), "utf8");
  return JSON.parse(/^probe_url=(.*)$/m.exec(cfg)[1]);
}

test("a phone plays the page: options kept over a reload, then the setup to a race", async () => {
  const { page, problems } = browser;
  const game = new Game(page);
  // The probe goes out through the browser's fetch; here it finds no network.
  const probes = [];
  await page.route(probeUrl(), (route) => {
    probes.push(route.request().method());
    return route.abort("internetdisconnected");
  });
  await game.open(server.url + "?seed=5");
  await game.waitShown("UI/MainMenu");
  // A download a phone can afford: everything the page loaded, as sent.
  const loaded = server.sent();
  assert.ok(loaded <= 15e6, `the page loads ${loaded} bytes, more than 15 MB`);
  // And unpacked, as the browser holds it: 16 MB, room for the game's code to
  // grow (championships, clips and the phone's page took it from 14.3 to 15.2 MB)
  // while what a phone downloads stays within the 15 MB above.
  const unpacked = ["quandrel.html", "quandrel.js", "quandrel.wasm", "quandrel.data"]
    .map((f) => fs.statSync(path.join(PAGE_DIR, f)).size)
    .reduce((a, b) => a + b, 0);
  assert.ok(unpacked <= 16e6, `the page unpacks to ${unpacked} bytes, more than 16 MB`);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas").getBoundingClientRect();
    return { width: c.width, height: c.height };
  });
  assert.deepEqual(canvas, PHONE, "the canvas fills the page");
  await page.waitForTimeout(1500);  // marbles tumbling behind the menu
  await shot(page, "1-menu.png");

  // Options: the music slider drawn to a fifth of its track, then saved. The
  // first tap has the sound playing (a browser lets it start only then).
  await game.tap("UI/MainMenu/P_Buttons/B_Options");
  await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext &&
    Module.SDL2.audioContext.state === "running", null, { timeout: 5000 });  // the sound plays
  await game.waitShown("UI/Options");
  const slider = await game.rect("UI/Options/HS_MusicVolume");
  assert.ok(slider, "the music slider is shown");
  const y = slider.y + slider.height / 2;
  // The knob's centre travels between half a knob (its side is the slider's
  // height, 56 of 880 px) in from either end; a fifth of that travel.
  const knob = slider.width * (56 / 880);
  const fifth = slider.x + knob / 2 + (slider.width - knob) * 0.2;
  await game.drag({ x: slider.x + slider.width / 2, y }, { x: fifth, y });
  const volume = await game.waitText("UI/Options/L_MusicVolume", /^Music volume: (19|20|21)%$/);
  assert.match(volume, /^Music volume: (19|20|21)%$/);
  await shot(page, "2-options.png");
  await game.tap("UI/Options/B_Save");
  await game.waitHidden("UI/Options");
  await game.waitShown("UI/MainMenu");

  // The browser kept the data folder: after a reload the options show the same.
  await page.waitForFunction(() => !Module.quandrelStorage.busy && !Module.quandrelStorage.queued);
  await game.open(server.url + "?seed=5");
  await game.waitShown("UI/MainMenu");
  await game.tap("UI/MainMenu/P_Buttons/B_Options");
  await game.waitShown("UI/Options");
  assert.equal(await game.text("UI/Options/L_MusicVolume"), volume);
  await game.tap("UI/Options/B_Save");
  await game.waitShown("UI/MainMenu");

  // Play: no saved race, so the mode settings, then every country, the
  // first flag as the followed marble, and track 1.
  await game.tap("UI/MainMenu/P_Buttons/B_Play");
  await game.waitShown("UI/ModeSettings");
  await shot(page, "3-mode-settings.png");
  await game.tap("UI/ModeSettings/B_Continue");
  await game.waitShown("UI/SelectCountry");
  await game.tap("UI/SelectCountry/OptionButtons/TB_CheckAll");
  const countries = /^Marbles: [1-9]\d*$/;
  assert.match(await game.waitText("UI/SelectCountry/L_Countries", countries), countries);
  await shot(page, "4-select-countries.png");
  await game.tap("UI/SelectCountry/Buttons/B_Continue");
  await game.waitShown("UI/SelectCountry/Buttons/B_Continue2");
  const grid = "UI/SelectCountry/SC_Countries/GC_Countries";
  const first = await game.text(grid, 0);
  assert.notEqual(first, "", "the grid has flags");
  await game.tap(`${grid}/${first}`);
  await game.tap("UI/SelectCountry/Buttons/B_Continue2");
  await game.waitShown("UI/SelectTrack");
  await shot(page, "5-select-track.png");
  await game.tap("UI/SelectTrack/Buttons/B_StartRace");
  await game.waitShown("UI/B_Pause", 30000);
  await page.waitForTimeout(4000);  // the marbles leave the start area
  await shot(page, "6-race.png");
  assert.ok(await game.shown("UI/B_Pause"), "the race runs");

  // The watch keys reach the game from the page: F follows the marble and
  // back, 4 runs the race at 8x and 1 at 1x again, as the camera and speed
  // buttons say.
  assert.equal(await game.text("UI/B_Camera"), "Follow");
  assert.equal(await game.text("UI/B_Speed"), "1\u00d7");
  for (const [key, button, label] of [["f", "UI/B_Camera", "Course"], ["4", "UI/B_Speed", "8\u00d7"],
    ["1", "UI/B_Speed", "1\u00d7"], ["f", "UI/B_Camera", "Follow"]]) {
    await page.keyboard.press(key);
    assert.equal(await game.waitText(button, new RegExp(`^${label}$`)), label, `after the key ${key}`);
  }

  // The phone turned upright during the race: the canvas follows the page at
  // the pixel density the page chose (the screen's 2x, lower while frames run
  // long); no screen has an upright layout yet, so the page asks to turn the
  // phone and holds the game. Turned back, the race waits on its pause screen.
  await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
  await page.waitForFunction(([w, h]) => {
    const c = document.getElementById("canvas");
    const ratio = Math.min(devicePixelRatio, Module.quandrelResolution.ratio);
    return ratio >= 1 && Math.abs(c.width - w * ratio) <= 1 && Math.abs(c.height - h * ratio) <= 1;
  }, [PHONE.height, PHONE.width], { timeout: 5000 });
  await page.locator("#turn").waitFor({ state: "visible", timeout: 5000 });
  await shot(page, "7-race-upright.png");
  const held = (await game.frameStats()).frames;
  await page.waitForTimeout(300);
  assert.equal((await game.frameStats()).frames, held, "the game is held while upright");
  await page.setViewportSize(PHONE);
  await page.locator("#turn").waitFor({ state: "hidden", timeout: 5000 });
  await game.waitShown("UI/PauseMenu");
  assert.ok(await game.shown("UI/PauseMenu"), "the race waits on its pause screen");
  await game.tap("UI/PauseMenu/P_Background/B_Resume");
  await game.waitShown("UI/B_Pause");
  const pause = await game.rect("UI/B_Pause");
  assert.ok(pause && pause.x >= 0 && pause.x + pause.width <= PHONE.width,
    "the pause button is on the screen");

  assert.ok(probes.includes("GET"), "the connectivity probe asked the browser");
  assert.deepEqual(problems, [], "no script error on the page");
});
