// The words the page shows, in the language in force: the program's own
// texts (written in Japanese, the desktop's English from texts.js), the
// page's own words, and the error box's words for the viewer's errors.
import { English } from './texts.js';
import { state } from './state.js';

// A text of the program, written in Japanese, in the language in force.
export const tr = (japanese) => (state.english ? English[japanese] ?? japanese : japanese);

// The page's own words, which the desktop window has no need of.
const PageWords = {
  ended: ['Vorn を終了しました。ページを再読み込みすると、もう一度始まります。',
          'Vorn has ended. Reload the page to start it again.'],
  close: ['閉じる', 'Close'],
  licence: ['ライセンス', 'Licence'],
  language: ['English', '日本語'],
  noClipboard: ['このブラウザーでは画像をクリップボードにコピーできません。', 'This browser cannot put a picture on the clipboard.'],
  running: ['回転中', 'turning'],
  stopped: ['停止中', 'stopped'],
  axesOn: ['座標軸あり', 'axes shown'],
  print: ['印刷', 'Print'],
  save: ['保存', 'Save'],
  unfolding: ['展開中', 'unfolding'],
  helpSave: ['画像を PNG で保存します。', 'Saves the picture as PNG.'],
  helpNet: ['表示している立体の展開図を、のりしろを付けて A4 の用紙に示します。印刷するか（ブラウザーで PDF にもできます）、SVG で保存します。',
            "Puts the shown solid's net with glue tabs on an A4 sheet, to print (the browser can also make a PDF of it) or to save as SVG."],
};
export const pageWord = (key) => PageWords[key][state.english ? 1 : 0];

// The error box's words for the viewer's error names, as the desktop's.
const ErrorWords = {
  range: '範囲チェックエラー',
  overflow: '整数オーバーフロー',
  invalid: '浮動小数点数の無効な演算',
  fpoverflow: '浮動小数点数のオーバーフロー',
  zerodivide: '浮動小数点数のゼロ除算',
  memory: 'メモリが足りません',
  unknown: '不明な例外',
};
// What the error box says for an error's name; any other message as it is.
export const errorWords = (name) => tr(ErrorWords[name] ?? name);
