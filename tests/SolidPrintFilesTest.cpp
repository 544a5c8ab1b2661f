// A solid to print in its files: the 3MF read back by lib3mf, the STL
// checked by admesh (no facet left unconnected, nothing to fix, the
// solid's volume), both written by vorn-render from its options; names and
// folders that cannot be written are refused and leave nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "ByteSink.h"
#include "ExactCorners.h"
#include "PictureDecode.h"
#include "Model/COM/NMR_DLLInterfaces.h"
#include "RenderOptions.h"
#include "RenderTestUtil.h"
#include "SolidFacts.h"
#include "SolidPrintFiles.h"
#include "SolidToPrint.h"
#include "TempFolder.h"

namespace {

using namespace NMR;

struct TReadBack {
  int Objects = 0, BuildItems = 0;
  std::vector<DWORD> Triangles;
  bool ManifoldAndOriented = true;
  double Volume = 0;  // of every object, from its corners as read
};

// The file read with lib3mf as a slicer reads it.
TReadBack ReadThreeMf(const std::string& Path) {
  TReadBack r;
  PLib3MFModel* model = nullptr;
  EXPECT_EQ(lib3mf_createmodel(&model), LIB3MF_OK);
  PLib3MFModelReader* reader = nullptr;
  EXPECT_EQ(lib3mf_model_queryreader(model, "3mf", &reader), LIB3MF_OK);
  EXPECT_EQ(lib3mf_reader_readfromfileutf8(reader, Path.c_str()), LIB3MF_OK) << Path;
  PLib3MFModelResourceIterator* objects = nullptr;
  EXPECT_EQ(lib3mf_model_getmeshobjects(model, &objects), LIB3MF_OK);
  BOOL more = false;
  while (lib3mf_resourceiterator_movenext(objects, &more) == LIB3MF_OK && more) {
    PLib3MFModelResource* object = nullptr;
    lib3mf_resourceiterator_getcurrent(objects, &object);
    ++r.Objects;
    DWORD vertices = 0, triangles = 0;
    lib3mf_meshobject_getvertexcount(object, &vertices);
    lib3mf_meshobject_gettrianglecount(object, &triangles);
    r.Triangles.push_back(triangles);
    BOOL closed = false;
    lib3mf_meshobject_ismanifoldandoriented(object, &closed);
    r.ManifoldAndOriented = r.ManifoldAndOriented && closed;
    std::vector<MODELMESHVERTEX> v(vertices);
    std::vector<MODELMESHTRIANGLE> t(triangles);
    lib3mf_meshobject_getvertices(object, v.data(), vertices, nullptr);
    lib3mf_meshobject_gettriangleindices(object, t.data(), triangles, nullptr);
    TMeshBody body;
    for (const MODELMESHVERTEX& p : v) body.Points.push_back({p.m_fPosition[0], p.m_fPosition[1], p.m_fPosition[2]});
    for (const MODELMESHTRIANGLE& i : t) body.Triangles.push_back({i.m_nIndices[0], i.m_nIndices[1], i.m_nIndices[2]});
    r.Volume += MeshVolume(body);
    lib3mf_release(object);
  }
  lib3mf_release(objects);
  PLib3MFModelBuildItemIterator* items = nullptr;
  EXPECT_EQ(lib3mf_model_getbuilditems(model, &items), LIB3MF_OK);
  while (lib3mf_builditemiterator_movenext(items, &more) == LIB3MF_OK && more) ++r.BuildItems;
  lib3mf_release(items);
  lib3mf_release(reader);
  lib3mf_release(model);
  return r;
}

// admesh's report of an STL file: each line's label and its last number.
std::map<std::string, double> AdmeshReport(const std::string& Path) {
  const TChildRun run = RunChild(VORN_ADMESH_PATH, {Path});
  EXPECT_EQ(run.Status, 0) << run.Err;
  // "Total disconnected facets :   0   0", "Number of parts :  2  Volume :  64000.0",
  // "Min Z =  0.000000, Max Z =  89.081306": words, then numbers.
  std::map<std::string, double> report;
  std::istringstream lines(run.Out);
  for (std::string line; std::getline(lines, line);) {
    for (char& c : line)
      if (c == '=' || c == ',') c = c == '=' ? ':' : ' ';
    std::istringstream words(line);
    std::string label, word;
    bool afterColon = false;
    while (words >> word) {
      if (word == ":") {
        afterColon = true;
        continue;
      }
      char* end = nullptr;
      const double value = std::strtod(word.c_str(), &end);
      if (afterColon && *end == '\0') {
        report[label] = value;  // the last number after the label: admesh's final count
        continue;
      }
      if (afterColon) label.clear();
      afterColon = false;
      label += (label.empty() ? "" : " ") + word;
    }
  }
  return report;
}

std::uintmax_t SizeOf(const std::string& Path) { return std::filesystem::file_size(Path); }

// Every solid in both formats: what lib3mf reads back and admesh finds is
// the mesh written, closed, of the solid's volume.
TEST(SolidPrintFiles, EverySolidReadsBackClosedAndOfItsVolume) {
  TTempFolder folder;
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("solid " + std::to_string(n));
    const double edge = 25;
    const TSolidToPrint print = SolidToPrint(n, std::nullopt, edge, false);
    const double volume = FactsOf(n).Volume * edge * edge * edge;
    EXPECT_NEAR(print.VolumeMm3 / volume, 1, 1e-12);
    EXPECT_NEAR(MeshVolume(print.Mesh) / volume, 1, 1e-6);

    const std::string threeMf = folder / ("solid" + std::to_string(n) + ".3mf");
    WriteSolidPrintFile(print.Mesh, threeMf, print.Title, print.Names);
    const TReadBack back = ReadThreeMf(threeMf);
    EXPECT_EQ(back.Objects, 1);
    EXPECT_EQ(back.BuildItems, 1);
    ASSERT_EQ(back.Triangles.size(), 1u);
    EXPECT_EQ(back.Triangles[0], print.Mesh.Bodies[0].Triangles.size());
    EXPECT_TRUE(back.ManifoldAndOriented);
    EXPECT_NEAR(back.Volume / volume, 1, 1e-5);

    const std::string stl = folder / ("solid" + std::to_string(n) + ".STL");
    WriteSolidPrintFile(print.Mesh, stl, print.Title, print.Names);
    EXPECT_EQ(SizeOf(stl), 84 + 50 * print.Mesh.Bodies[0].Triangles.size());
    std::map<std::string, double> report = AdmeshReport(stl);
    EXPECT_EQ(report["Number of facets"], static_cast<double>(print.Mesh.Bodies[0].Triangles.size()));
    EXPECT_EQ(report["Total disconnected facets"], 0);
    EXPECT_EQ(report["Number of parts"], 1);
    for (const char* fixed : {"Degenerate facets", "Edges fixed", "Facets removed", "Facets added", "Facets reversed",
                              "Backwards edges", "Normals fixed"})
      EXPECT_EQ(report[fixed], 0) << fixed;
    EXPECT_EQ(report["Min Z"], 0);
    EXPECT_NEAR(report["Volume"] / volume, 1, 1e-5);
  }
}

// Several bodies are objects (and shells) of their own.
TEST(SolidPrintFiles, BodiesStayObjectsOfTheirOwn) {
  TTempFolder folder;
  const TPrintMesh mesh = MeshForPrinting({WholeSolidPolyhedron(4), WholeSolidPolyhedron(1)}, 20, 8);
  WriteSolidPrintFile(mesh, folder / "two.3mf", "two", {"dodecahedron", "tetrahedron"});
  const TReadBack back = ReadThreeMf(folder / "two.3mf");
  EXPECT_EQ(back.Objects, 2);
  EXPECT_EQ(back.BuildItems, 2);
  EXPECT_EQ(back.Triangles, (std::vector<DWORD>{36, 4}));
  EXPECT_TRUE(back.ManifoldAndOriented);
  WriteSolidPrintFile(mesh, folder / "two.stl", "two", {});
  std::map<std::string, double> report = AdmeshReport(folder / "two.stl");
  EXPECT_EQ(report["Number of parts"], 2);
  EXPECT_EQ(report["Total disconnected facets"], 0);
  EXPECT_EQ(report["Edges fixed"], 0);
  EXPECT_NEAR(report["Volume"] / MeshVolume(mesh), 1, 1e-5);
}

// A name of neither kind, a folder that is not there or a file in the way
// of one: refused with the reason, nothing written, what was there kept.
TEST(SolidPrintFiles, WhatCannotBeWrittenIsRefusedAndLeavesNothing) {
  TTempFolder folder;
  WriteText(folder / "kept.stl", "kept");
  WriteText(folder / "file", "a file");
  std::filesystem::create_directory(folder / "folder.stl");
  const TSolidToPrint print = SolidToPrint(2, std::nullopt, 40, false);
  const struct {
    std::string Name;
    const char* Says;
  } rows[] = {
      {folder / "cube.obj", "use .stl or .3mf"},
      {folder / "cube", "use .stl or .3mf"},
      {folder / "cube.stl.txt", "use .stl or .3mf"},
      {folder / "missing/cube.stl", "missing"},
      {folder / "missing/cube.3mf", "missing"},
      {folder / "file/cube.stl", "file"},
      {folder / "folder.stl", "folder.stl"},
  };
  const std::set<std::string> before = folder.Names();
  for (const auto& row : rows) {
    try {
      WriteSolidPrintFile(print.Mesh, row.Name, print.Title, print.Names);
      ADD_FAILURE() << row.Name << ": written";
    } catch (const EWriteError& e) {
      EXPECT_NE(std::string(e.what()).find(row.Says), std::string::npos) << row.Name << ": " << e.what();
    }
    EXPECT_EQ(folder.Names(), before) << row.Name;
  }
  EXPECT_EQ(ReadText(folder / "kept.stl"), "kept");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "folder.stl"));
}

// vorn-render's options for a solid to print: which are taken, which refused.
TEST(SolidPrintFiles, RenderOptionsForASolidToPrint) {
  const struct {
    std::vector<std::string> Args;
    double EdgeMm;  // 0: refused
    const char* Says;
  } rows[] = {
      {{"-o", "a.stl"}, 40, ""},
      {{"-o", "a.3MF", "--edge", "12.5"}, 12.5, ""},
      {{"--solid", "icosahedron", "-o", "a.stl", "--lang", "en"}, 40, ""},
      {{"--cut", "B,D,E", "-o", "a.3mf"}, 40, ""},
      {{"--cut", "B,D,E", "--piece", "both", "--cut-apart", "0.5", "-o", "a.stl"}, 40, ""},
      {{"--cut", "B,D,E", "--cut-apart-run", "20", "-o", "a.stl"}, 0, "--cut-apart-run is for frames"},
      {{"-o", "a.stl", "--edge", "0.5"}, 0, "--edge: expected millimetres from 1 to 1000"},
      {{"-o", "a.stl", "--edge", "1001"}, 0, "--edge: expected millimetres"},
      {{"-o", "a.stl", "--color", "blue"}, 0, "--color is for frames, not for a solid to print"},
      {{"-o", "a.stl", "--frames", "2"}, 0, "--frames is for frames"},
      {{"-o", "a.3mf", "--format", "png"}, 0, "--format is for frames"},
      {{"-o", "a.png", "--edge", "20"}, 0, "--edge is for --net and a solid to print"},
      {{"-o", "a.obj"}, 0, "use .png or .gif (or .stl or .3mf"},
  };
  for (const auto& row : rows) {
    std::vector<std::string> args{"vorn-render"};
    args.insert(args.end(), row.Args.begin(), row.Args.end());
    const TParsedOptions p = ParseRenderOptions(args);
    if (row.EdgeMm == 0) {
      EXPECT_EQ(p.Kind, TParsedOptions::Error) << Joined(args);
      EXPECT_NE(p.Text.find(row.Says), std::string::npos) << Joined(args) << ": " << p.Text;
    } else {
      ASSERT_EQ(p.Kind, TParsedOptions::Run) << Joined(args) << ": " << p.Text;
      EXPECT_EQ(p.Options.Work, TRenderOptions::SolidPrint) << Joined(args);
      EXPECT_EQ(p.Options.EdgeMm, row.EdgeMm) << Joined(args);
    }
  }
}

// vorn-render run as a user runs it: the files are whole and closed, and a
// folder that is not there fails with its reason and leaves nothing.
TEST(SolidPrintFiles, RenderWritesTheSolidToPrint) {
  TTempFolder folder;
  const TChildRun stl = Render({"--solid", "dodecahedron", "--edge", "30", "-o", folder / "d.stl"});
  EXPECT_EQ(stl.Status, 0) << stl.Err;
  std::map<std::string, double> report = AdmeshReport(folder / "d.stl");
  EXPECT_EQ(report["Number of facets"], 36);
  EXPECT_EQ(report["Total disconnected facets"], 0);
  EXPECT_EQ(report["Edges fixed"], 0);
  EXPECT_NEAR(report["Volume"] / (FactsOf(4).Volume * 30 * 30 * 30), 1, 1e-5);

  const TChildRun threeMf = Render({"--solid", "octahedron", "-o", folder / "o.3mf"});
  EXPECT_EQ(threeMf.Status, 0) << threeMf.Err;
  const TReadBack back = ReadThreeMf(folder / "o.3mf");
  EXPECT_EQ(back.Objects, 1);
  EXPECT_NEAR(back.Volume / (FactsOf(3).Volume * PrintEdgeMm * PrintEdgeMm * PrintEdgeMm), 1, 1e-5);

  // The cube cut through B, D and E, both pieces apart: two shells, the
  // cube's volume.
  const TChildRun both = Render({"--cut", "B,D,E", "--piece", "both", "-o", folder / "both.stl"});
  EXPECT_EQ(both.Status, 0) << both.Err;
  report = AdmeshReport(folder / "both.stl");
  EXPECT_EQ(report["Number of parts"], 2);
  EXPECT_EQ(report["Number of facets"], 4 + 10);
  EXPECT_EQ(report["Total disconnected facets"], 0);
  EXPECT_EQ(report["Edges fixed"], 0);
  EXPECT_NEAR(report["Volume"] / (PrintEdgeMm * PrintEdgeMm * PrintEdgeMm), 1, 1e-5);

  // A link's cut prints as the same options do: the corner cut off alone,
  // a sixth of the cube.
  const TChildRun linked = Render({"--link", "?solid=cube&cut=B,D,E&cut-piece=1", "-o", folder / "link.stl"});
  EXPECT_EQ(linked.Status, 0) << linked.Err;
  const TChildRun given = Render({"--cut", "B,D,E", "--piece", "1", "-o", folder / "given.stl"});
  EXPECT_EQ(given.Status, 0) << given.Err;
  EXPECT_EQ(ReadFileBytes(folder / "link.stl"), ReadFileBytes(folder / "given.stl"));
  EXPECT_NEAR(AdmeshReport(folder / "link.stl")["Volume"] / (PrintEdgeMm * PrintEdgeMm * PrintEdgeMm), 1.0 / 6, 1e-5);

  const TChildRun missing = Render({"-o", folder / "missing/c.stl"});
  EXPECT_EQ(missing.Status, 1);
  ExpectOneLine(missing.Err);
  EXPECT_NE(missing.Err.find("missing"), std::string::npos) << missing.Err;
  const TChildRun unknown = Render({"-o", folder / "c.obj"});
  EXPECT_EQ(unknown.Status, 2);
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"d.stl", "o.3mf", "both.stl", "link.stl", "given.stl"}));
}

}  // namespace
