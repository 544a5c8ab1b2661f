// The least a page can do for a first picture like the viewer's: compile a
// module of the viewer's size (its own file, vorn.wasm, fetched and compiled
// as it arrives), then fill a canvas of the designed picture's size at the
// screen's pixels from a small module's memory, one putImageData, and mark
// it as the page does (vorn-first-frame). Not shipped: web/tools/bench.mjs
// serves it as the index of a folder of its own.
'use strict';

(async () => {
  const big = WebAssembly.compileStreaming(fetch('vorn.wasm'));
  const canvas = document.getElementById('Picture');
  canvas.style.display = 'block';
  canvas.style.width = 'min(525px, 100vw)';
  canvas.style.height = '500px';
  const ratio = window.devicePixelRatio || 1;
  const width = Math.ceil(canvas.clientWidth * ratio), height = Math.ceil(canvas.clientHeight * ratio);
  canvas.width = width;
  canvas.height = height;
  // (memory (export "m") 1) (func (export "fill") (param $end i32) (local $i i32): an opaque red pixel at
  // every four bytes below $end), as wasm-as writes it.
  const fill = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 1, 127, 0, 3, 2, 1, 0, 5, 3, 1, 0, 1, 7, 12,
    2, 1, 109, 2, 0, 4, 102, 105, 108, 108, 0, 0, 10, 33, 1, 31, 1, 1, 127, 3, 64, 32, 1, 65, 255, 129, 128, 120, 54, 2,
    0, 32, 1, 65, 4, 106, 33, 1, 32, 1, 32, 0, 73, 13, 0, 11, 11]);
  await big;
  const { exports } = (await WebAssembly.instantiate(fill)).instance;
  const bytes = width * height * 4;
  exports.m.grow(Math.ceil(bytes / 65536));
  exports.fill(bytes);
  const image = new ImageData(new Uint8ClampedArray(exports.m.buffer, 0, bytes), width, height);
  canvas.getContext('2d', { alpha: false, desynchronized: true }).putImageData(image, 0, 0);
  performance.mark('vorn-first-frame');
  document.documentElement.dataset.started = '';
})();
