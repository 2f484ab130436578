#!/usr/bin/env node
// Prepares one SVG per flag texture to render: the rectangle as the source
// flag stands, and the disc as the flag cropped to a square (the set's own
// square version where it has one) and clipped by a circle.
//
// Usage: node prepare_svgs.js MARBLES_JSON WORK_DIR OWN_FLAGS_DIR
// Writes WORK_DIR/rect/<CODE>.svg, WORK_DIR/round/<CODE>.svg and
// WORK_DIR/jobs.txt (one "svg png width height" line per texture, paths
// relative to WORK_DIR and the output root).
'use strict';

const fs = require('fs');
const path = require('path');

const here = __dirname;
const nm = path.join(here, 'node_modules');
let ownDir = null;

// Texture sizes in pixels. The disc is drawn 18 px across in the game;
// the rectangle fits inside RECT_BOX x RECT_BOX keeping the flag's shape.
const ROUND_SIZE = 128;
const RECT_BOX = 128;

// Where the square crop of a rectangular flag sits along its long side:
// 0 the hoist, 0.5 the centre. Flags whose emblem sits at the hoist.
const roundFocus = {
  'US-NC': 0,
  'US-NV': 0,
  'US-TX': 0,
};

function sourceFiles(flag) {
  const [set, id] = flag.split(':');
  switch (set) {
    case 'flag-icons':
      return {
        rect: path.join(nm, 'flag-icons/flags/4x3', `${id}.svg`),
        square: path.join(nm, 'flag-icons/flags/1x1', `${id}.svg`),
      };
    case 'circle-flags': {
      // A disc set: its artwork fills the whole square, so the unclipped
      // square serves as the rectangle too.
      const f = path.join(nm, 'circle-flags/flags', `${id}.svg`);
      return { rect: f, square: f, unmask: true };
    }
    case 'flag-icon':
      return { rect: path.join(nm, 'flag-icon/svg', `${id}.svg`) };
    case 'quandrel':
      // The project's own drawings, made by draw_flags.py into the work folder.
      return { rect: path.join(ownDir, `${id}.svg`) };
    default:
      throw new Error(`unknown flag set in "${flag}"`);
  }
}

// Strips what may precede or surround the root element.
function cleanSource(text) {
  return text
    .replace(/<\?xml[^>]*\?>/g, '')
    .replace(/<!DOCTYPE[^>[]*(\[[^\]]*\])?>/g, '')
    .replace(/<!--[\s\S]*?-->/g, '')
    .trim();
}

function parseLength(v) {
  if (v === undefined) return undefined;
  const m = /^\s*([0-9.]+)\s*(px)?\s*$/.exec(v);
  if (!m) throw new Error(`unsupported length "${v}"`);
  return parseFloat(m[1]);
}

// The root <svg ...> tag, its attributes and the drawing size (viewBox).
function parseRoot(text, file) {
  const m = /<svg\b([^>]*)>/.exec(text);
  if (!m) throw new Error(`${file}: no <svg> root`);
  const attrs = {};
  for (const a of m[1].matchAll(/([\w:-]+)\s*=\s*("([^"]*)"|'([^']*)')/g)) {
    attrs[a[1]] = a[3] !== undefined ? a[3] : a[4];
  }
  let vb;
  if (attrs.viewBox) {
    vb = attrs.viewBox.trim().split(/[\s,]+/).map(Number);
  } else {
    const w = parseLength(attrs.width);
    const h = parseLength(attrs.height);
    if (!w || !h) throw new Error(`${file}: neither viewBox nor width and height`);
    vb = [0, 0, w, h];
  }
  if (vb.length !== 4 || vb.some((x) => !Number.isFinite(x))) throw new Error(`${file}: bad viewBox`);
  return { start: m.index, end: m.index + m[0].length, attrs, vb };
}

// Re-roots a source drawing as a nested <svg> placed at (0,0,w,h).
function nested(file, w, h, aspect, unmask) {
  let text = cleanSource(fs.readFileSync(file, 'utf8'));
  const root = parseRoot(text, file);
  const keep = Object.entries(root.attrs)
    .filter(([k]) => !['width', 'height', 'x', 'y', 'viewBox', 'preserveAspectRatio', 'id',
      'version'].includes(k))
    .map(([k, v]) => ` ${k}="${v}"`)
    .join('');
  let body = text.slice(root.end);
  if (unmask) {
    // circle-flags draws through a disc mask; the rectangle wants the full square.
    body = body.replace(/\smask="url\(#[^)]*\)"/g, '');
  }
  return `<svg x="0" y="0" width="${w}" height="${h}" viewBox="${root.vb.join(' ')}" ` +
    `preserveAspectRatio="${aspect}"${keep}>${body}`;
}

function rectSize(file) {
  const root = parseRoot(cleanSource(fs.readFileSync(file, 'utf8')), file);
  const [, , vw, vh] = root.vb;
  if (vw >= vh) return [RECT_BOX, Math.max(1, Math.round((RECT_BOX * vh) / vw))];
  return [Math.max(1, Math.round((RECT_BOX * vw) / vh)), RECT_BOX];
}

function main() {
  const [marblesFile, work, own] = process.argv.slice(2);
  if (!marblesFile || !work || !own) {
    throw new Error('usage: prepare_svgs.js MARBLES_JSON WORK_DIR OWN_FLAGS_DIR');
  }
  ownDir = own;
  const marbles = JSON.parse(fs.readFileSync(marblesFile, 'utf8'));
  fs.mkdirSync(path.join(work, 'rect'), { recursive: true });
  fs.mkdirSync(path.join(work, 'round'), { recursive: true });
  const jobs = [];
  const header = (w, h) =>
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">`;

  for (const m of marbles) {
    // round_flag, where present, names a separate disc source (a set's own
    // disc of a flag whose rectangle comes from elsewhere).
    const rectSrc = sourceFiles(m.flag);
    const src = m.round_flag ? sourceFiles(m.round_flag) : rectSrc;

    const [rw, rh] = rectSize(rectSrc.rect);
    const rect = header(rw, rh) +
      nested(rectSrc.rect, rw, rh, 'none', rectSrc.unmask) + '</svg>\n';
    fs.writeFileSync(path.join(work, 'rect', `${m.code}.svg`), rect);
    jobs.push(`rect/${m.code}.svg textures/flags/rect/${m.code}.png ${rw} ${rh}`);

    const s = ROUND_SIZE;
    const focus = roundFocus[m.code] ?? 0.5;
    const align = focus === 0 ? 'xMinYMin' : focus === 1 ? 'xMaxYMax' : 'xMidYMid';
    const squareFile = src.square || src.rect;
    const disc = header(s, s) +
      `<defs><clipPath id="quandrel-disc"><circle cx="${s / 2}" cy="${s / 2}" r="${s / 2}"/>` +
      `</clipPath></defs><g clip-path="url(#quandrel-disc)">` +
      nested(squareFile, s, s, `${align} slice`, false) + '</g></svg>\n';
    fs.writeFileSync(path.join(work, 'round', `${m.code}.svg`), disc);
    jobs.push(`round/${m.code}.svg textures/flags/round/${m.code}.png ${s} ${s}`);
  }
  fs.writeFileSync(path.join(work, 'jobs.txt'), jobs.join('\n') + '\n');
}

main();
