// Writes an icon PNG with a palette: the RGBA PNG that librsvg drew from the
// program's SVG, its colours (the icon's few, and the blends of their
// anti-aliased edges) each channel rounded to fewer levels until at most 16
// remain, written as a PNG of four bits a pixel with the transparency of each
// entry. The icon's own colours stay exact and its edges smooth in eight
// steps; the file is a third of the RGBA one.
//   node write-icon.mjs DRAWN_RGBA.png OUT.png
import { readFileSync, writeFileSync } from 'node:fs';
import { deflateSync, inflateSync } from 'node:zlib';

const [drawn, out] = process.argv.slice(2);

// The pixels of an 8-bit RGBA PNG without interlace, as librsvg writes it.
function readRgba(bytes) {
  if (bytes.toString('latin1', 1, 4) !== 'PNG') throw new Error(`${drawn} is not a PNG`);
  let width = 0, height = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at), type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 6 || body[12] !== 0) throw new Error(`${drawn}: not 8-bit RGBA without interlace`);
    } else if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * 4, pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const at = y * stride;
    for (let x = 0; x < stride; ++x) {
      const a = x >= 4 ? pixels[at + x - 4] : 0, b = y > 0 ? pixels[at - stride + x] : 0;
      const c = x >= 4 && y > 0 ? pixels[at - stride + x - 4] : 0;
      let add;
      if (filter === 0) add = 0;
      else if (filter === 1) add = a;
      else if (filter === 2) add = b;
      else if (filter === 3) add = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      } else throw new Error(`${drawn}: row filter ${filter}`);
      pixels[at + x] = (row[x] + add) & 255;
    }
  }
  return { width, height, pixels };
}

// Each channel on `levels` evenly spaced values, 0 and 255 among them, so
// that the icon's own colours stay exact; a transparent pixel is one colour.
function rounded(pixels, levels) {
  const out = Buffer.alloc(pixels.length);
  const step = 255 / (levels - 1);
  for (let i = 0; i < pixels.length; i += 4) {
    if (pixels[i + 3] === 0) continue;
    for (let k = 0; k < 4; ++k) out[i + k] = Math.round(Math.round(pixels[i + k] / step) * step);
  }
  return out;
}

function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
  return Buffer.concat([head, body, crc]);
}

function crc32(bytes) {
  let c = ~0;
  for (const byte of bytes) {
    c ^= byte;
    for (let k = 0; k < 8; ++k) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
  }
  return ~c >>> 0;
}

const MostColours = 16;
const { width, height, pixels } = readRgba(readFileSync(drawn));
let colours, indexed;
for (let levels = 256; ; levels = Math.ceil(levels / 2)) {
  const shades = rounded(pixels, levels);
  colours = new Map();
  indexed = Buffer.alloc(width * height);
  for (let i = 0; i < width * height && colours.size <= MostColours; ++i) {
    const key = shades.readUInt32BE(i * 4);
    if (!colours.has(key)) colours.set(key, colours.size);
    indexed[i] = colours.get(key);
  }
  if (colours.size <= MostColours) break;
}
const palette = Buffer.alloc(colours.size * 3), alpha = Buffer.alloc(colours.size);
for (const [key, index] of colours) {
  palette.writeUIntBE(key >>> 8, index * 3, 3);
  alpha[index] = key & 255;
}
// Two pixels a byte, the first in the high half; each row unfiltered: a
// palette's indices do not predict one another.
const stride = Math.ceil(width / 2);
const rows = Buffer.alloc((stride + 1) * height);
for (let y = 0; y < height; ++y)
  for (let x = 0; x < width; ++x) rows[y * (stride + 1) + 1 + (x >> 1)] |= indexed[y * width + x] << (x & 1 ? 0 : 4);
const header = Buffer.alloc(13);
header.writeUInt32BE(width, 0);
header.writeUInt32BE(height, 4);
header[8] = 4;
header[9] = 3;
writeFileSync(out, Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
  chunk('PLTE', palette), chunk('tRNS', alpha), chunk('IDAT', deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]));
