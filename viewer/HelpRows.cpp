#include "HelpRows.h"

#include "PanelForm.h"
#include "PictureMenuItems.h"
#include "Texts.h"

namespace {

using enum TShownIn;

// The row keeps only this pointer, so the item's text must outlive the sections.
const char* MenuText(TMenuCommand Command) { return PictureMenuItem(Command).Text; }

struct THelpTexts {
  VORN_TEXTS_CONTEXT(Vorn)

  static std::vector<THelpSection> Sections() {
    return {
        {VORN_TEXT("パネル"),
         {
             {VORN_TEXT("４面体 … 20面体"), VORN_TEXT("表示する正多面体を選びます。")},
             {VORN_TEXT("正多面体、準正多面体"),
              VORN_TEXT("描く立体に印を付けます: 正多面体、その角を切り落とした立体（切頭）、その辺の中点を結んだ"
                        "立体（中点連結）。印がひとつもないときは正多面体を描きます。")},
             {VORN_TEXT("赤 … 水"), VORN_TEXT("線の色を選びます。")},
             {VORN_TEXT("□ × ＋"), VORN_TEXT("表向きの面の模様を選びます: なし、斜めの格子、縦横の格子。")},
             {PanelControl("LblAxis").Caption, VORN_TEXT("座標軸を描きます。")},
             {VORN_TEXT("平行投影、透視投影"), VORN_TEXT("投影のしかたを選びます。")},
             {VORN_TEXT("視点"),
              VORN_TEXT("見る点の X, Y, Z を -1.00 から 1.00 まで選びます: 矢印、上下の矢印キー（0.01 ずつ）、"
                        "PageUp と PageDown（0.10 ずつ）、マウスのホイール。")},
             {VORN_TEXT("早 … 遅"), VORN_TEXT("回る速さを選びます。")},
             {VORN_TEXT("回転、停止、終了"), VORN_TEXT("回り始める、止まる、プログラムを終えます。")},
         }},
        {VORN_TEXT("マウスとキー"),
         {
             {VORN_TEXT("絵の上で左ボタンでドラッグ"),
              VORN_TEXT("立体を回します: 左右は軌道に沿って、上下は軌道の面を、6 ピクセルで 3°。")},
             {VORN_TEXT("絵の上でホイール"), VORN_TEXT("絵の中心を軸に拡大・縮小します（始めの 1/4 から 8 倍まで）。")},
             {VORN_TEXT("Ctrl+0"), VORN_TEXT("始めの大きさに戻します。")},
             {VORN_TEXT("→、←"), VORN_TEXT("止まっているとき、絵かボタンにフォーカスがあれば、次と前のコマを描きます。")},
             {VORN_TEXT("F11、Esc"), VORN_TEXT("全画面表示を切り替えます。Esc は全画面表示を終えます。"), Window},
             {VORN_TEXT("絵の上で右クリック"), VORN_TEXT("絵のメニューを開きます。")},
             {VORN_TEXT("Ctrl+S"), VORN_TEXT("画像を保存します（PNG か GIF）。"), Window},
             {VORN_TEXT("Ctrl+S"), VORN_TEXT("画像を PNG で保存します。"), Page},
             {VORN_TEXT("Ctrl+C"), VORN_TEXT("画像をクリップボードにコピーします。")},
             {VORN_TEXT("Ctrl+Shift+S"), VORN_TEXT("軌道の次の一周をアニメーション GIF に保存します。")},
             {MenuText(TMenuCommand::CopyLink),
              VORN_TEXT("いま見えている立体と設定のリンク（ページのアドレス）をクリップボードにコピーします。開くと同じ表示に"
                        "なります。"),
              Page},
             {MenuText(TMenuCommand::CopyLink),
              VORN_TEXT("いま見えている立体と設定を、それを開く vorn のコマンドライン（ページのアドレスが分かっていればそのリンク）"
                        "としてクリップボードにコピーします。"),
              Window},
             {MenuText(TMenuCommand::LinkQrCode),
              VORN_TEXT("そのリンクを画面いっぱいの QR コードで示します。プロジェクターに映してスマートフォンで読み取るか、"
                        "印刷して配ります。"),
              Page},
             {MenuText(TMenuCommand::ZoomFit),
              VORN_TEXT("立体が絵いっぱいになるように大きく表示します（プロジェクター向け、Ctrl+Shift+F）。絵の大きさに合わせて"
                        "変わり、ホイールで普通の拡大に戻ります。")},
             {MenuText(TMenuCommand::ResetView), VORN_TEXT("大きさと見る点を始めの状態に戻します（絵のメニュー）。")},
             {MenuText(TMenuCommand::SaveNet),
              VORN_TEXT("表示している立体の展開図を、のりしろを付けて PDF、SVG か PNG に保存します。用紙（A4、レター）、辺の長さ、"
                        "のりしろの番号、面の印、部数、五つの立体すべてを選べます（何枚もなら PDF）。"),
              Window},
             {MenuText(TMenuCommand::SaveNet),
              VORN_TEXT("表示している立体の展開図を、のりしろを付けて A4 の用紙に示します。印刷するか（ブラウザーで "
                        "PDF にもできます）、SVG で保存します。"),
              Page},
             {MenuText(TMenuCommand::SaveSolidPrint),
              VORN_TEXT("表示している立体を 3D プリンター用のファイル（3MF か STL）に保存します。一辺の長さを mm で"
                        "決めます。立体は面を下にして台の上に置かれます。切断しているときは、表示している部分（残した部分、"
                        "どちらか一方、または両方を並べて）を切り口を下にして保存します。"),
              Window},
             {MenuText(TMenuCommand::SaveSolidPrint),
              VORN_TEXT("表示している立体を 3D プリンター用の STL ファイルに保存します。立体は面を下にして"
                        "台の上に置かれます。切断しているときは、表示している部分（残した部分、どちらか一方、または両方を"
                        "並べて）を切り口を下にして保存します。"),
              Page},
             {MenuText(TMenuCommand::Unfold),
              VORN_TEXT("立体を展開図に開いては閉じます（正多面体の輪郭だけ）。もう一度選ぶと元に戻ります。")},
             {MenuText(TMenuCommand::NetGallery),
              VORN_TEXT("表示している立体の展開図をすべて並べて見せます。選んだ展開図を保存・印刷し、「展開する」も"
                        "その形に開きます。大きな立体は 12 ずつページで、番号やランダムでも選べます。")},
             {MenuText(TMenuCommand::Facts), VORN_TEXT("頂点・辺・面の数、二面角、半径、表面積、体積、双対を示します。")},
             {MenuText(TMenuCommand::Letters),
              VORN_TEXT("頂点に A、B、C … の文字を付けます（立方体は ABCD-EFGH）。保存する展開図にも付きます。")},
             {MenuText(TMenuCommand::Cut),
              VORN_TEXT("三つの点を通る平面で立体を切ります。点は頂点（A）か辺の上の点（AB:0.5）で、絵の上をクリックするか"
                        "入力します。スライダーで平面を平行に動かします。切り口の形、辺、周と面積を示します。")},
             {MenuText(TMenuCommand::Views),
              VORN_TEXT("立体を面で床に置き、立面図（前から）を平面図（上から）の上に並べて描きます。スライダーで立体を"
                        "回し、PDF、SVG か PNG に保存します。"),
              Window},
             {MenuText(TMenuCommand::Views),
              VORN_TEXT("立体を面で床に置き、立面図（前から）を平面図（上から）の上に並べて描きます。スライダーで立体を"
                        "回し、用紙に示して印刷するか、SVG で保存します。"),
              Page},
             {MenuText(TMenuCommand::Family),
              VORN_TEXT("スライダーの t で、正多面体（0）から角を切り（切頂）、辺の中点（0.5）を過ぎて双対（1）まで形を"
                        "変えます。行き来させる速さも選べます。名前のある形では名前、頂点・辺・面の数と面の形を示します。")},
             {MenuText(TMenuCommand::Dual), VORN_TEXT("面の中心を結んだ双対の辺を立体に重ねて描きます。")},
             {MenuText(TMenuCommand::Path),
              VORN_TEXT("二つの点を結んで立体の面の上を通るいちばん短い糸を描きます。通る面を選ぶこともできます。長さ、"
                        "通る面と横切る辺の比を示し、展開した面の上にまっすぐな線として描きます。")},
             {MenuText(TMenuCommand::Motion),
              VORN_TEXT("点 P などが頂点の列に沿って一定の速さで動きます。時刻をスライダーや再生で動かし、点を通る図形の"
                        "面積や体積を正確に示し、時刻とのグラフを式とともに立体の横に描きます。グラフは PNG、SVG、CSV に保存できます。")},
             {MenuText(TMenuCommand::Count),
              VORN_TEXT("立体の頂点、辺、面を上から順に一つずつ数え、数えたものを光らせます。最後に頂点 − 辺 + 面 ＝ 2 を示します。")},
             {VORN_TEXT("F1"), VORN_TEXT("このヘルプを開きます。")},
             {VORN_TEXT("Tab、Space、Enter"),
              VORN_TEXT("Tab で次のコントロールへ。Space と Enter はフォーカスのあるボタンを押します。")},
         }},
    };
  }
};

}  // namespace

std::vector<THelpSection> HelpSections() { return THelpTexts::Sections(); }
