// A saved animation, off the page's thread: a viewer of its own (the core
// the page has compiled, instantiated here) starts where the page's viewer
// is and draws the next circle of the orbit, and each frame goes into the
// animated GIF as it is drawn. It says how many frames are done, and hands
// back the file's bytes, or the error box's words for what went wrong.
//   {wasm, start, width, height, ticks, delay} -> {done}… then {bytes} or {error}
import VornModule from './vorn.js';
import { GIFEncoder } from './gifenc.esm.js';

self.onmessage = async ({ data }) => {
  const { wasm, start, width, height, ticks, delay } = data;
  let viewer = null;
  try {
    const Module = await VornModule({
      locateFile: (name) => name,
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm),
          (error) => self.postMessage({ error: String(error.message ?? error) }));
        return {};
      },
    });
    viewer = new Module.Viewer();
    const failed = viewer.startAnimationAt(start);
    if (failed !== '') return self.postMessage({ error: failed });
    const gif = GIFEncoder();
    for (let frame = 0; frame < ticks; ++frame) {
      const next = viewer.nextAnimationFrameIndexed();
      if (next === null) return self.postMessage({ error: viewer.animationError() });
      const palette = [];
      for (let k = 0; k < next.palette.length; k += 3) palette.push([next.palette[k], next.palette[k + 1], next.palette[k + 2]]);
      gif.writeFrame(next.index, width, height, { palette, delay, repeat: 0 });
      self.postMessage({ done: frame + 1 });
    }
    gif.finish();
    const bytes = gif.bytes();
    self.postMessage({ bytes }, [bytes.buffer]);
  } catch (error) {
    self.postMessage({ error: String(error && error.message ? error.message : error) });
  } finally {
    viewer?.delete();
  }
};
