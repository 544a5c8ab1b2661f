// Texts of the window and the page that belong to no table: dialog titles,
// the About text, the words of a running save. Japanese (Texts.h).
#pragma once

#include "Texts.h"

struct TWords {
  VORN_TEXTS_CONTEXT(Vorn)

  static constexpr const char* HelpTitle = VORN_TEXT("Vorn のヘルプ");
  static constexpr const char* AboutTitle = VORN_TEXT("Vorn について");
  // %1 is the version.
  static constexpr const char* About =
      VORN_TEXT("Vorn %1\n\n五つの正多面体が空間で回るようすを描きます。\n\nMIT ライセンスで配布しています。");
  static constexpr const char* NetTitle = VORN_TEXT("展開図を保存");
  // The net's choices before it is saved or printed.
  static constexpr const char* NetPaper = VORN_TEXT("用紙");
  static constexpr const char* NetLetterPaper = VORN_TEXT("レター");
  static constexpr const char* NetEdge = VORN_TEXT("一辺の長さ");
  static constexpr const char* NetLargest = VORN_TEXT("入るいちばん長い辺");
  static constexpr const char* NetEdgeMm = VORN_TEXT("mm で決める");
  static constexpr const char* NetGlueNumbers = VORN_TEXT("のりしろと貼る辺に番号を付ける");
  static constexpr const char* NetFaceMark = VORN_TEXT("最初の面に印を付ける");
  static constexpr const char* NetCopies = VORN_TEXT("部数");
  static constexpr const char* NetAllSolids = VORN_TEXT("五つの正多面体をすべて");
  // The solid to print (3Dプリント用に保存…): its title and its edge.
  static constexpr const char* SolidPrintTitle = VORN_TEXT("3Dプリント用に保存");
  static constexpr const char* SolidPrintEdge = VORN_TEXT("一辺の長さ（mm）");
  static constexpr const char* SavingAnimation = VORN_TEXT("アニメーションを保存しています…");
  static constexpr const char* Cancel = VORN_TEXT("キャンセル");
  static constexpr const char* OutOfMemory = VORN_TEXT("メモリが足りません");
  // The page's button on the picture that opens the picture menu, named in
  // a word a class looks for.
  static constexpr const char* Tasks = VORN_TEXT("課題");

  // The cut's dialog (切断…): %1 is the point's number, 1 to 3; the shift
  // is in edges ("+0.3").
  static constexpr const char* CutTitle = VORN_TEXT("切断");
  static constexpr const char* CutPoint = VORN_TEXT("点 %1");
  static constexpr const char* CutPointHint =
      VORN_TEXT("頂点（A）か、辺の上の点（AB:0.5 は A から B への半分。分数の AB:1/3 も、比 AP:PB の AB:1:2 も）。"
                "絵の上をクリックしても選べます。");
  static constexpr const char* CutShift = VORN_TEXT("平面を動かす");
  static constexpr const char* CutShiftValue = VORN_TEXT("%1 辺");
  static constexpr const char* CutHideAway = VORN_TEXT("切り取った部分を隠す");
  // The pieces the cut makes: as cut, both whole, one alone (the first, A's
  // side) or the other; pulled apart (in edges, as the shift), and pulled
  // apart and back again and again.
  static constexpr const char* CutPieces = VORN_TEXT("見せ方");
  static constexpr const char* CutPiecesAsCut = VORN_TEXT("切断したまま");
  static constexpr const char* CutPiecesBoth = VORN_TEXT("両方");
  static constexpr const char* CutPiecesFirst = VORN_TEXT("片方（A側）");
  static constexpr const char* CutPiecesSecond = VORN_TEXT("もう片方");
  static constexpr const char* CutApart = VORN_TEXT("離す");
  static constexpr const char* CutApartRun = VORN_TEXT("往復");
  // The corner whose distance from the plane the dialog tells, and the
  // face whose angle with it.
  static constexpr const char* CutCorner = VORN_TEXT("頂点");
  static constexpr const char* CutFace = VORN_TEXT("面");
  // The cut's construction step by step (手順), and the guess before it.
  static constexpr const char* CutSteps = VORN_TEXT("手順");
  static constexpr const char* CutStepFirst = VORN_TEXT("最初から");
  static constexpr const char* CutStepBack = VORN_TEXT("戻る");
  static constexpr const char* CutStepNext = VORN_TEXT("次へ");
  static constexpr const char* CutGuess = VORN_TEXT("予想してから");
  static constexpr const char* CutAnswer = VORN_TEXT("答えを見る");
  static constexpr const char* CutStepsSave = VORN_TEXT("手順を保存…");
  static constexpr const char* CutStepsSuffix = VORN_TEXT("名前は .pdf か .svg で終えます");
  // The views' dialog (投影図…): %1 is the turn in degrees.
  static constexpr const char* ViewsTitle = VORN_TEXT("投影図");
  static constexpr const char* ViewsExplained = VORN_TEXT("上は立面図（前から）、下は平面図（上から）。点線は見えない辺です。");
  static constexpr const char* ViewsTurn = VORN_TEXT("回す角度");
  static constexpr const char* ViewsTurnValue = VORN_TEXT("%1°");
  static constexpr const char* ViewsSave = VORN_TEXT("保存…");
  // The family's dialog (切頂から双対へ…): %1 is t ("0.760").
  static constexpr const char* FamilyTitle = VORN_TEXT("切頂から双対へ");
  static constexpr const char* FamilyExplained =
      VORN_TEXT("t = 0 は正多面体、0.5 まで角を切り、1 で双対になります。");
  static constexpr const char* FamilyT = VORN_TEXT("t = %1");
  static constexpr const char* FamilyRun = VORN_TEXT("行き来させる");
  static constexpr const char* FamilySpeed = VORN_TEXT("速さ");
  static constexpr const char* FamilySlow = VORN_TEXT("ゆっくり");
  static constexpr const char* FamilyNormal = VORN_TEXT("ふつう");
  static constexpr const char* FamilyFast = VORN_TEXT("はやく");
  // The count's dialog (数える…): what is counted, the steps, the run;
  // %1 what is counted, %2 how many so far, %3 of how many; at the end
  // %1 − %2 + %3 = %4 the corners', edges' and faces' numbers.
  static constexpr const char* CountTitle = VORN_TEXT("数える");
  // Corners and faces are named as the cut's dialog names them.
  static constexpr const char* CountEdges = VORN_TEXT("辺");
  static constexpr const char* CountBack = VORN_TEXT("戻る");
  static constexpr const char* CountNext = VORN_TEXT("次へ");
  static constexpr const char* CountFirst = VORN_TEXT("最初から");
  static constexpr const char* CountRun = VORN_TEXT("自動");
  static constexpr const char* CountSoFar = VORN_TEXT("%1：%2（全部で %3）");
  static constexpr const char* CountEuler = VORN_TEXT("頂点 − 辺 + 面 ＝ %1 − %2 + %3 ＝ %4");
  // Under the run's box while the solid stands still: %1 is the button that
  // starts it (回転).
  // Why the corners' letters, ticked, are not drawn: the views have no
  // corners of the turning solid; the family's shapes past t = 0 have
  // corners of their own.
  static constexpr const char* LettersNotOnViews = VORN_TEXT("投影図には頂点の文字を付けません。");
  static constexpr const char* LettersOnSolidOnly = VORN_TEXT("頂点の文字は t = 0 の立体の頂点にだけ付きます。");
  static constexpr const char* FamilyStopped = VORN_TEXT("止まっている間は行き来しません。%1 で動きます。");
  // The string over the surface (糸の最短経路…): its two ends, the shortest
  // or over faces chosen in order, and the faces unfolded with it drawn.
  static constexpr const char* PathTitle = VORN_TEXT("糸の最短経路");
  static constexpr const char* PathFrom = VORN_TEXT("始点");
  static constexpr const char* PathTo = VORN_TEXT("終点");
  static constexpr const char* PathPointHint =
      VORN_TEXT("頂点（A）か、辺の上の点（AB:0.5 は A から B への半分。分数の AB:1/3 も、比 AP:PB の AB:1:2 も）。");
  static constexpr const char* PathShortest = VORN_TEXT("最短");
  static constexpr const char* PathOverFaces = VORN_TEXT("面を選ぶ");
  static constexpr const char* PathFaces = VORN_TEXT("通る面");
  static constexpr const char* PathFacesHint =
      VORN_TEXT("始点の面から終点の面まで、通る面を頂点の文字で順に（ABCD,BCGF）。");
  static constexpr const char* PathUnfolded = VORN_TEXT("糸が通る面を展開した図");
};
