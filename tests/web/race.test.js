// The browser build runs the same race as the native one: `race` in the node
// build prints the same lines as the native binary for the same seed (the
// wall-clock figures of the summary aside).
"use strict";
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("fs");
const path = require("path");
const { test } = require("node:test");

const ROOT = path.join(__dirname, "..", "..");
const NODE_BUILD = process.env.QUANDREL_WEB_NODE || path.join(ROOT, "build-web", "quandrel.js");
const NATIVE = process.env.QUANDREL_NATIVE ||
  ["build-ci", "build"].map((d) => path.join(ROOT, d, "quandrel")).find((p) => fs.existsSync(p));

const CASES = [
  { name: "twelve countries, three out a lap", args: ["--seed", "7", "--elim", "3",
    "--marbles", "USA,FRA,DEU,JPN,BRA,IND,CAN,MEX,ITA,ESP,GBR,KOR"] },
  { name: "countries and US states, one followed", args: ["--seed", "41", "--elim", "2",
    "--marbles", "NOR,KEN,US-CA,US-TX,CHL,NZL,US-NY", "--follow", "US-TX"] },
];

// The race's printout without the wall-clock figures.
function printout(text) {
  return text.split("\n").map((line) => line.replace(/ wall_s=\S+ realtime_x=\S+/, ""));
}

for (const c of CASES) {
  test(`node and native print the same race: ${c.name}`, () => {
    assert.ok(NATIVE, "no native build (build-ci/quandrel or build/quandrel)");
    const native = execFileSync(NATIVE, ["race", ...c.args], { encoding: "utf8" });
    const web = execFileSync(process.execPath, ["--no-experimental-fetch", NODE_BUILD, "race", ...c.args],
      { encoding: "utf8" });
    assert.match(native, /^summary: laps=\d+ .*stalled=0/m);
    assert.deepEqual(printout(web), printout(native));
  });
}
