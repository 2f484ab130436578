#!/usr/bin/env node
// Writes one marble scene per marble of marbles.json, with its start position
// from the grid layout in tools/marbles/layout.json.
//
// Usage: node gen_scenes.js MARBLES_JSON LAYOUT_JSON ASSETS_DIR
'use strict';

const fs = require('fs');
const path = require('path');

// Disc textures are ROUND_SIZE px across and drawn 18 px across on the marble.
const ROUND_SIZE = 128;
const MARBLE_DIAMETER = 18;

// Catalogue order: display names compared by code point, as the game sorts them.
function byCodePoint(a, b) {
  const x = Array.from(a.name, (c) => c.codePointAt(0));
  const y = Array.from(b.name, (c) => c.codePointAt(0));
  for (let i = 0; i < Math.min(x.length, y.length); i++) {
    if (x[i] !== y[i]) return x[i] - y[i];
  }
  return x.length - y.length;
}

// The n points of a square grid (spacing s, one point on the centre) nearest
// the centre, ordered row by row from the top, left to right.
function gridPoints(centre, s, n) {
  const reach = Math.ceil(Math.sqrt(n)) + 2;
  const pts = [];
  for (let j = -reach; j <= reach; j++) {
    for (let i = -reach; i <= reach; i++) pts.push({ i, j, d: i * i + j * j });
  }
  pts.sort((a, b) => a.d - b.d || a.j - b.j || a.i - b.i);
  return pts.slice(0, n)
    .sort((a, b) => a.j - b.j || a.i - b.i)
    .map(({ i, j }) => [centre[0] + i * s, centre[1] + j * s]);
}

// Every start, jittered by up to `jitter` px on each axis, must keep the
// whole marble inside the drum.
function checkInside(points, group, radius, what) {
  const [cx, cy] = group.drum_centre;
  const worst = Math.max(...points.map(([x, y]) => Math.hypot(x - cx, y - cy)));
  const reach = worst + group.jitter * Math.SQRT2 + radius;
  if (reach >= group.drum_inner_radius) {
    throw new Error(`${what}: starts reach ${reach.toFixed(1)} px from the drum centre`);
  }
}

function scene(m, pos) {
  const scale = MARBLE_DIAMETER / ROUND_SIZE;
  return {
    root: {
      type: 'RigidBody',
      behaviour: 'CountryMarble',
      name: m.name,
      props: {
        position: pos,
        mass: 65535,
        friction: 1,
        bounce: 0.3,
        gravity_scale: 1,
        layer: 7,
        mask: 7,
      },
      children: [
        {
          type: 'CollisionShape',
          name: 'ColShape',
          props: { shape: { kind: 'circle', radius: 9 } },
          children: [
            {
              type: 'Sprite',
              name: 'S_Rectangle',
              props: { texture: `textures/flags/rect/${m.code}.png`, visible: false },
            },
            {
              type: 'Sprite',
              name: 'S_Round',
              props: { texture: `textures/flags/round/${m.code}.png`, scale: [scale, scale] },
            },
          ],
        },
      ],
    },
  };
}

function main() {
  const [marblesFile, layoutFile, assets] = process.argv.slice(2);
  if (!marblesFile || !layoutFile || !assets) {
    throw new Error('usage: gen_scenes.js MARBLES_JSON LAYOUT_JSON ASSETS_DIR');
  }
  const marbles = JSON.parse(fs.readFileSync(marblesFile, 'utf8'));
  const layout = JSON.parse(fs.readFileSync(layoutFile, 'utf8'));
  const radius = layout.marble_radius;

  const countries = marbles.filter((m) => m.kind === 'country').sort(byCodePoint);
  const cpts = gridPoints(layout.countries.centre, layout.countries.spacing, countries.length);
  checkInside(cpts, layout.countries, radius, 'countries');

  const sub = layout.subdivisions;
  const states = [];
  for (const folder of sub.folders) {
    states.push(...marbles.filter((m) => m.kind === folder).sort(byCodePoint));
  }
  const spts = gridPoints(sub.centre, sub.spacing, states.length);
  checkInside(spts, sub, radius, 'subdivisions');

  const seen = new Set();
  const write = (dir, m, pos) => {
    const key = pos.join(',');
    if (seen.has(key)) throw new Error(`two marbles start at ${key}`);
    seen.add(key);
    fs.mkdirSync(dir, { recursive: true });
    // Number pairs stay on one line.
    const text = JSON.stringify(scene(m, pos), null, 2)
      .replace(/\[\s+(-?[\d.]+),\s+(-?[\d.]+)\s+\]/g, '[$1, $2]');
    fs.writeFileSync(path.join(dir, `${m.code}.scene`), text + '\n');
  };
  countries.forEach((m, k) => write(path.join(assets, 'scenes/countries'), m, cpts[k]));
  states.forEach((m, k) => write(path.join(assets, 'scenes/states', m.kind), m, spts[k]));
}

main();
