#include "ClassSheets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>
#include <utility>

#include "CornerLetters.h"
#include "NetTrees.h"
#include "Polyominoes.h"
#include "RunErrors.h"
#include "SolidShape.h"
#include "SolidWords.h"

namespace {

using std::numbers::pi;

bool Same(TPoint2D a, TPoint2D b) { return std::hypot(a.X - b.X, a.Y - b.Y) < 1e-6; }

TPoint2D CentreOf(const std::vector<TPoint2D>& corners) {
  TPoint2D c;
  for (const TPoint2D& p : corners) c = Plus(c, Times(1.0 / static_cast<double>(corners.size()), p));
  return c;
}

// What one cell of a sheet shows, in the net's units (edge 1, y up).
struct TCell {
  std::vector<std::vector<TPoint2D>> Faces;
  std::string Number;                 // at the cell's top left
  std::string Note;                   // an answer, in red at the cell's top
  std::vector<TNetLabel> Letters;     // black, at places of the faces
  std::vector<TNetLabel> Answers;     // red, at places of the faces
};


// The cells in a grid of Columns × Rows on the sheet, every shape at one
// edge (the largest that lets each fit its cell, at most MaxEdgeMm) and
// centred under its number; each face's edges cut where no other face has
// them, folded (dashed) where two share one. The caption's lines go under
// the grid, the edge's last.
TNetSheet LayOutCells(const std::vector<TCell>& Cells, int Columns, int Rows, TPaper Paper,
                      std::vector<std::string> Caption, bool English) {
  constexpr double BandMm = 8, PadMm = 3, MaxEdgeMm = 40;
  TNetSheet sheet;
  TNetPage& page = sheet.Page;
  page.WidthMm = Paper == TPaper::A4 ? 210 : 215.9;
  page.HeightMm = Paper == TPaper::A4 ? 297 : 279.4;
  Caption.push_back("");
  const double captionMm = NetCaptionLineMm * static_cast<double>(Caption.size()) + 4;
  const double cellW = (page.WidthMm - 2 * NetMarginMm) / Columns;
  const double cellH = (page.HeightMm - 2 * NetMarginMm - captionMm) / Rows;
  struct TBox {
    double Left, Top, Right, Bottom;
  };
  std::vector<TBox> boxes;
  double edge = MaxEdgeMm;
  for (const TCell& cell : Cells) {
    TBox b{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
           -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const std::vector<TPoint2D>& f : cell.Faces)
      for (const TPoint2D& p : f)
        b = {std::min(b.Left, p.X), std::min(b.Top, p.Y), std::max(b.Right, p.X), std::max(b.Bottom, p.Y)};
    boxes.push_back(b);
    edge = std::min({edge, (cellW - 2 * PadMm) / (b.Right - b.Left), (cellH - BandMm - 2 * PadMm) / (b.Bottom - b.Top)});
  }
  edge = std::floor(edge * 10) / 10;
  page.EdgeMm = edge;
  page.NumberMm = 4.5;
  page.LetterMm = std::clamp(NetLetterEdgeShare * edge * 1.6, NetLetterMinMm, NetLetterMaxMm);
  page.PointMm = page.LetterMm;
  for (std::size_t k = 0; k < Cells.size(); ++k) {
    const TCell& cell = Cells[k];
    const TBox& b = boxes[k];
    const double x0 = NetMarginMm + cellW * static_cast<double>(k % static_cast<std::size_t>(Columns));
    const double y0 = NetMarginMm + cellH * static_cast<double>(k / static_cast<std::size_t>(Columns));
    const double left = x0 + (cellW - edge * (b.Right - b.Left)) / 2;
    const double top = y0 + BandMm + (cellH - BandMm - edge * (b.Bottom - b.Top)) / 2;
    const auto onPage = [&](TPoint2D p) { return TPoint2D{left + (p.X - b.Left) * edge, top + (b.Bottom - p.Y) * edge}; };
    for (std::size_t i = 0; i < cell.Faces.size(); ++i) {
      const std::vector<TPoint2D>& f = cell.Faces[i];
      for (std::size_t j = 0; j < f.size(); ++j) {
        const TPoint2D a = f[j], c = f[(j + 1) % f.size()];
        bool shared = false, first = true;
        for (std::size_t o = 0; o < cell.Faces.size(); ++o) {
          if (o == i) continue;
          const std::vector<TPoint2D>& g = cell.Faces[o];
          for (std::size_t m = 0; m < g.size(); ++m)
            if (Same(g[m], c) && Same(g[(m + 1) % g.size()], a)) shared = true, first = first && i < o;
        }
        if (!shared) page.Cuts.push_back({onPage(a), onPage(c)});
        else if (first) page.Folds.push_back({onPage(a), onPage(c)});
      }
    }
    page.Numbers.push_back({{x0 + 5, y0 + 4}, cell.Number});
    if (!cell.Note.empty()) page.Points.push_back({{x0 + cellW / 2, y0 + 4}, cell.Note});
    for (const TNetLabel& l : cell.Letters) page.Letters.push_back({onPage(l.At), l.Text});
    for (const TNetLabel& l : cell.Answers) page.Points.push_back({onPage(l.At), l.Text});
  }
  Caption.back() = NetEdgeWords(edge, English);
  page.CaptionLineMm = NetCaptionLineMm;
  page.CaptionAt = {NetMarginMm, page.HeightMm - NetMarginMm - captionMm + 4.5};
  sheet.Caption = std::move(Caption);
  return sheet;
}

std::vector<std::vector<TPoint2D>> FacesOf(const TNet& Net) {
  std::vector<std::vector<TPoint2D>> faces;
  for (const TNetFace& f : Net.Faces) faces.push_back(f.Corners);
  return faces;
}

// Turned as LaidFlat turns a net: level or upright, the least box.
std::vector<std::vector<TPoint2D>> TidyFaces(std::vector<std::vector<TPoint2D>> Faces) {
  TNet net;
  for (std::vector<TPoint2D>& f : Faces) net.Faces.push_back({0, -1, 0, 0, f});
  const double turn = TidyTurnOf(net);
  for (std::vector<TPoint2D>& f : Faces)
    for (TPoint2D& p : f) p = Rotated(p, turn);
  return Faces;
}

// The shape's words up to turning and flipping: its faces' centres, the
// least listing over the turns by sixths of a circle and their mirror
// images, each from its first centre (which serves a triangle's lattice).
std::string ShapeKey(const std::vector<std::vector<TPoint2D>>& Faces) {
  std::string best;
  for (int mirror = 0; mirror < 2; ++mirror)
    for (int k = 0; k < 6; ++k) {
      std::vector<std::pair<long long, long long>> at;
      for (const std::vector<TPoint2D>& f : Faces) {
        TPoint2D c = CentreOf(f);
        if (mirror) c.X = -c.X;
        c = Rotated(c, pi * k / 3);
        at.push_back({std::llround(c.X * 1000), std::llround(c.Y * 1000)});
      }
      std::sort(at.begin(), at.end());
      std::string key;
      for (const auto& [x, y] : at) key += std::to_string(x - at[0].first) + "," + std::to_string(y - at[0].second) + ";";
      if (best.empty() || key < best) best = key;
    }
  return best;
}

// Arrangements of a small solid's faces that are not nets: each net with
// one face that hangs from one other moved to another free edge, where it
// overlaps nothing, ascending by their words.
std::vector<std::vector<std::vector<TPoint2D>>> MovedFaceNonNets(int SolidNo) {
  std::map<std::string, std::vector<std::vector<TPoint2D>>> found;
  for (int number = 1; number <= NetCount(SolidNo); ++number) {
    const TNet net = LaidFlatFaces(NetTreeOf(SolidNo, number));
    for (std::size_t leaf = 1; leaf < net.Faces.size(); ++leaf) {
      if (std::any_of(net.Faces.begin(), net.Faces.end(), [&](const TNetFace& f) { return f.Parent == static_cast<int>(leaf); }))
        continue;
      std::vector<std::vector<TPoint2D>> rest;
      for (std::size_t i = 0; i < net.Faces.size(); ++i)
        if (i != leaf) rest.push_back(net.Faces[i].Corners);
      for (std::size_t i = 0; i < rest.size(); ++i)
        for (std::size_t j = 0; j < rest[i].size(); ++j) {
          const TPoint2D p = rest[i][j], q = rest[i][(j + 1) % rest[i].size()];
          // The face on the other side of p→q: q, p, then on round.
          std::vector<TPoint2D> moved{q, p};
          TPoint2D d = Minus(p, q);
          while (moved.size() < rest[i].size()) {
            d = Rotated(d, 2 * pi / static_cast<double>(rest[i].size()));
            moved.push_back(Plus(moved.back(), d));
          }
          std::vector<std::vector<TPoint2D>> shape = rest;
          shape.push_back(moved);
          if (FacesOverlap([&] {
                TNet n;
                for (const std::vector<TPoint2D>& f : shape) n.Faces.push_back({0, -1, 0, 0, f});
                return n;
              }()))
            continue;
          if (FoldedTree(SolidNo, shape)) continue;
          found.emplace(ShapeKey(shape), shape);
        }
    }
  }
  std::vector<std::vector<std::vector<TPoint2D>>> shapes;
  for (auto& [key, shape] : found) shapes.push_back(std::move(shape));
  return shapes;
}

// Count of Total, evenly: 0, Total / Count, …
std::vector<std::size_t> Evenly(std::size_t Total, std::size_t Count) {
  std::vector<std::size_t> picks;
  for (std::size_t i = 0; i < std::min(Total, Count); ++i) picks.push_back(i * Total / std::min(Total, Count));
  return picks;
}

bool SmallSolid(int SolidNo) { return NetCount(SolidNo) <= MaxNetsOnSheet; }

const char* const Katakana[] = {"ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ", "コ", "サ", "シ", "ス", "セ", "ソ", "タ",
                                "チ", "ツ", "テ", "ト", "ナ", "ニ", "ヌ", "ネ", "ノ", "ハ", "ヒ", "フ", "ヘ", "ホ", "マ", "ミ",
                                "ム", "メ", "モ", "ヤ", "ユ", "ヨ", "ラ", "リ", "ル", "レ", "ロ", "ワ", "ヲ", "ン"};

// A mark's place: a little in from its point, inside the first face at it.
TPoint2D MarkPlace(const TNet& Net, TPoint2D At) {
  for (const TNetFace& f : Net.Faces)
    if (std::any_of(f.Corners.begin(), f.Corners.end(), [&](TPoint2D p) { return Same(p, At); })) {
      const TPoint2D towards = Minus(CentreOf(f.Corners), At);
      return Plus(At, Times(0.28 / std::hypot(towards.X, towards.Y), towards));
    }
  return At;
}

// How many faces of the net have a corner at the point: all the solid's
// faces at a corner where it lies inside the net.
int FacesAt(const TNet& Net, TPoint2D At) {
  int count = 0;
  for (const TNetFace& f : Net.Faces)
    count += std::any_of(f.Corners.begin(), f.Corners.end(), [&](TPoint2D p) { return Same(p, At); });
  return count;
}

std::string JoinedMarks(const std::vector<std::size_t>& Marks, bool English) {
  std::string text;
  for (const std::size_t m : Marks) text += (text.empty() ? "" : English ? ", " : "、") + MarkWords(m, English);
  return text;
}

}  // namespace

std::string MarkWords(std::size_t Index, bool English) {
  if (English || Index >= std::size(Katakana)) return std::to_string(Index + 1);
  return Katakana[Index];
}

std::string ClassSheetProblem(int SolidNo, TClassSheet Kind, bool English) {
  RangeChecked(SolidNo, 1, 5);
  if (Kind == TClassSheet::Corners || SmallSolid(SolidNo)) return {};
  const std::string name = SolidName(SolidNo, English), count = std::to_string(NetCount(SolidNo));
  return English ? "the " + name + " has " + count +
                       " nets, too many for one sheet: all the nets and the quiz are for the tetrahedron, the cube and the octahedron"
                 : name + "の展開図は " + count + " 通りあり、一枚には入りません。全部の展開図とクイズは正四面体・立方体・正八面体だけです";
}

std::vector<TQuizItem> QuizItems(int SolidNo) {
  if (!SmallSolid(SolidNo)) throw std::invalid_argument(ClassSheetProblem(SolidNo, TClassSheet::Quiz, true));
  std::vector<TQuizItem> nets, nonNets;
  if (ShapeOf(SolidNo).Corners == 4) {
    // The cube's: the hexominoes, eleven of them nets.
    std::vector<TQuizItem> all;
    for (const TPolyomino& p : FreePolyominoes(6)) {
      const std::vector<std::vector<TPoint2D>> squares = SquaresOf(p);
      const std::optional<TNetTree> tree = FoldedTree(SolidNo, squares);
      (tree ? nets : nonNets).push_back({tree ? NetNumberOf(*tree) : 0, TidyFaces(squares)});
    }
    std::sort(nets.begin(), nets.end(), [](const TQuizItem& a, const TQuizItem& b) { return a.NetNumber < b.NetNumber; });
  } else {
    for (int number = 1; number <= NetCount(SolidNo); ++number)
      nets.push_back({number, FacesOf(LaidFlat(NetTreeOf(SolidNo, number)))});
    for (std::vector<std::vector<TPoint2D>>& shape : MovedFaceNonNets(SolidNo)) nonNets.push_back({0, TidyFaces(std::move(shape))});
  }
  std::vector<TQuizItem> items;
  for (const std::size_t k : Evenly(nets.size(), QuizNets)) items.push_back(nets[k]);
  for (const std::size_t k : Evenly(nonNets.size(), QuizNonNets)) items.push_back(nonNets[k]);
  // Mixed the same way everywhere: the engine's numbers are fixed by the
  // standard, and the shuffle is our own.
  std::mt19937 random(QuizSeed);
  for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[random() % i]);
  return items;
}

std::vector<TCornerCard> CornerCards(int SolidNo, int NetNumber) {
  std::vector<int> numbers;
  if (NetNumber > 0) numbers.push_back(RangeChecked(NetNumber, 1, NetCount(SolidNo)));
  else if (SmallSolid(SolidNo))
    for (int n = 1; n <= NetCount(SolidNo); ++n) numbers.push_back(n);
  else numbers.push_back(0);
  std::vector<TCornerCard> cards;
  for (const int number : numbers) {
    TCornerCard card;
    card.NetNumber = number;
    if (number == 0) {
      const TNet designed = NetOf(SolidNo);
      card.Net = Turned(designed, TidyTurnOf(designed));
    } else {
      card.Net = LaidFlat(NetTreeOf(SolidNo, number));
    }
    const std::vector<TMeetingCorner> corners = MeetingCorners(card.Net);
    // A corner whose faces all meet inside the net is closed already: only
    // the outline's places are marked.
    const int faces = ShapeOf(SolidNo).FacesAtCorner;
    const TMeetingCorner* most = &corners[0];
    for (const TMeetingCorner& c : corners)
      if (c.Points.size() > most->Points.size()) most = &c;
    card.Letter = most->Letter;
    card.At = most->Points[0];
    for (const TMeetingCorner& c : corners)
      for (const TPoint2D& p : c.Points)
        if (!Same(p, card.At) && FacesAt(card.Net, p) < faces &&
            std::none_of(card.Marked.begin(), card.Marked.end(), [&](TPoint2D q) { return Same(p, q); }))
          card.Marked.push_back(p);
    // In reading order: from the top row down, each row from the left.
    std::sort(card.Marked.begin(), card.Marked.end(), [](TPoint2D a, TPoint2D b) {
      return std::abs(a.Y - b.Y) > 1e-6 ? a.Y > b.Y : a.X < b.X;
    });
    for (std::size_t m = 0; m < card.Marked.size(); ++m)
      if (std::any_of(most->Points.begin(), most->Points.end(), [&](TPoint2D p) { return Same(p, card.Marked[m]); }))
        card.Meeting.push_back(m);
    cards.push_back(std::move(card));
  }
  return cards;
}

std::vector<TNetSheet> ClassSheets(int SolidNo, TClassSheet Kind, TPaper Paper, int NetNumber, bool English) {
  if (const std::string problem = ClassSheetProblem(SolidNo, Kind, English); !problem.empty())
    throw std::invalid_argument(problem);
  const std::string name = SolidName(SolidNo, English);
  std::vector<TNetSheet> sheets;
  if (Kind == TClassSheet::AllNets) {
    std::vector<TCell> cells;
    for (int n = 1; n <= NetCount(SolidNo); ++n) cells.push_back({FacesOf(LaidFlat(NetTreeOf(SolidNo, n))), std::to_string(n), {}, {}, {}});
    const int columns = cells.size() <= 2 ? 2 : 3;
    const int rows = static_cast<int>((cells.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns));
    const std::string count = std::to_string(cells.size());
    sheets.push_back(LayOutCells(cells, columns, rows, Paper,
                                 {English ? "The " + count + " nets of the " + name : name + "の展開図 " + count + " 通り",
                                  English ? "numbered as vorn-render's --net-number and the link's net= take them"
                                          : "番号は vorn-render の --net-number とリンクの net= の番号"},
                                 English));
    return sheets;
  }
  if (Kind == TClassSheet::Quiz) {
    const std::vector<TQuizItem> items = QuizItems(SolidNo);
    std::vector<TCell> question, answer;
    std::vector<std::size_t> netMarks;
    for (std::size_t k = 0; k < items.size(); ++k) {
      const TQuizItem& item = items[k];
      question.push_back({item.Faces, MarkWords(k, English), {}, {}, {}});
      const std::string note = item.NetNumber > 0 ? (English ? "net " : "○ 展開図 ") + std::to_string(item.NetNumber)
                                                  : (English ? "not a net" : "× 展開図ではない");
      answer.push_back({item.Faces, MarkWords(k, English), note, {}, {}});
      if (item.NetNumber > 0) netMarks.push_back(k);
    }
    const int columns = 3, rows = static_cast<int>((items.size() + 2) / 3);
    sheets.push_back(LayOutCells(question, columns, rows, Paper,
                                 {English ? "Which of these are nets of the " + name + "?" : name + "の展開図はどれでしょう。",
                                  English ? "Cut each out and fold it: which close up into the " + name + "?"
                                          : "切り取って折ってみましょう。" + name + "になるのはどれ？"},
                                 English));
    sheets.push_back(LayOutCells(answer, columns, rows, Paper,
                                 {English ? "Answers: the nets of the " + name + " are " + JoinedMarks(netMarks, English)
                                          : "答え：" + name + "の展開図は " + JoinedMarks(netMarks, English),
                                  English ? "each numbered as --net-number takes it" : "番号は --net-number の番号"},
                                 English));
    return sheets;
  }
  const std::vector<TCornerCard> cards = CornerCards(SolidNo, NetNumber);
  constexpr std::size_t PerPage = 6;
  std::vector<TNetSheet> answers;
  for (std::size_t first = 0; first < cards.size(); first += PerPage) {
    std::vector<TCell> question, answer;
    for (std::size_t k = first; k < std::min(cards.size(), first + PerPage); ++k) {
      const TCornerCard& card = cards[k];
      const std::string letter(1, card.Letter);
      const std::string number = card.NetNumber > 0 ? std::to_string(card.NetNumber) : (English ? "designed" : "基本");
      TCell q{FacesOf(card.Net), number, {}, {{MarkPlace(card.Net, card.At), letter}}, {}};
      TCell a = q;
      for (std::size_t m = 0; m < card.Marked.size(); ++m) {
        const TNetLabel mark{MarkPlace(card.Net, card.Marked[m]), MarkWords(m, English)};
        q.Letters.push_back(mark);
        const bool meets = std::find(card.Meeting.begin(), card.Meeting.end(), m) != card.Meeting.end();
        (meets ? a.Answers : a.Letters).push_back(meets ? TNetLabel{mark.At, letter} : mark);
      }
      a.Note = letter + (English ? ": " : "：") + JoinedMarks(card.Meeting, English);
      question.push_back(std::move(q));
      answer.push_back(std::move(a));
    }
    const std::string title = English ? "Folded into the " + name + ", which marks meet the lettered corner?"
                                      : name + "に組み立てたとき、頂点と重なる印はどれでしょう。";
    const std::string how = English ? "Each card letters one corner; the marks are the net's other corners. Net numbers at the top left."
                                    : "各カードの文字の頂点と重なる印を答えましょう。左上は展開図の番号。";
    // A card alone takes the sheet.
    const int across = cards.size() == 1 ? 1 : 2, down = cards.size() == 1 ? 1 : 3;
    sheets.push_back(LayOutCells(question, across, down, Paper, {title, how}, English));
    answers.push_back(LayOutCells(answer, across, down, Paper,
                                  {English ? "Answers: the red letters are where the marks meet the lettered corner"
                                           : "答え：赤い文字が、文字の頂点と重なる印",
                                   how},
                                  English));
  }
  sheets.insert(sheets.end(), answers.begin(), answers.end());
  return sheets;
}
