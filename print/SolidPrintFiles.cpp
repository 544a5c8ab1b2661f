#include "SolidPrintFiles.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "BinaryStl.h"
#include "MessageText.h"
#include "NameSuffix.h"
#include "OutputFile.h"
#include "Model/COM/NMR_DLLInterfaces.h"

namespace {

using namespace NMR;

// A lib3mf instance released with its owner.
struct TRelease {
  void operator()(PLib3MFBase* Instance) const { lib3mf_release(Instance); }
};
using THeld = std::unique_ptr<PLib3MFBase, TRelease>;

// Throws what lib3mf says went wrong in a call on Instance.
void Check(LIB3MFRESULT Result, PLib3MFBase* Instance, const char* Doing) {
  if (Result == LIB3MF_OK) return;
  DWORD code = 0;
  LPCSTR message = nullptr;
  std::string why;
  if (Instance != nullptr && lib3mf_getlasterror(Instance, &code, &message) == LIB3MF_OK && message != nullptr) why = message;
  if (why.empty()) why = "error " + std::to_string(Result);
  throw EWriteError(std::string("3MF: ") + Doing + ": " + why);
}

}  // namespace

std::optional<TSolidPrintFormat> SolidPrintFormatOfName(const std::string& Name) {
  const std::string suffix = SuffixOfName(Name);
  if (suffix == "stl") return TSolidPrintFormat::Stl;
  if (suffix == "3mf") return TSolidPrintFormat::ThreeMf;
  return std::nullopt;
}

std::vector<std::uint8_t> ThreeMfBytes(const TPrintMesh& Mesh, const std::string& Title,
                                       const std::vector<std::string>& Names) {
  PLib3MFModel* made = nullptr;
  Check(lib3mf_createmodel(&made), nullptr, "making the model");
  const THeld model(made);
  Check(lib3mf_model_setunit(model.get(), MODELUNIT_MILLIMETER), model.get(), "setting millimetres");
  Check(lib3mf_model_addmetadatautf8(model.get(), "Title", Title.c_str()), model.get(), "naming the model");
  for (std::size_t b = 0; b < Mesh.Bodies.size(); ++b) {
    const TMeshBody& body = Mesh.Bodies[b];
    std::vector<MODELMESHVERTEX> vertices(body.Points.size());
    for (std::size_t i = 0; i < body.Points.size(); ++i)
      vertices[i] = {{static_cast<FLOAT>(body.Points[i].X), static_cast<FLOAT>(body.Points[i].Y),
                      static_cast<FLOAT>(body.Points[i].Z)}};
    std::vector<MODELMESHTRIANGLE> triangles(body.Triangles.size());
    for (std::size_t i = 0; i < body.Triangles.size(); ++i)
      triangles[i] = {{body.Triangles[i][0], body.Triangles[i][1], body.Triangles[i][2]}};
    PLib3MFModelMeshObject* addedMesh = nullptr;
    Check(lib3mf_model_addmeshobject(model.get(), &addedMesh), model.get(), "adding a body");
    const THeld mesh(addedMesh);
    const std::string& name = b < Names.size() ? Names[b] : Title;
    Check(lib3mf_object_setnameutf8(mesh.get(), name.c_str()), mesh.get(), "naming a body");
    Check(lib3mf_meshobject_setgeometry(mesh.get(), vertices.data(), static_cast<DWORD>(vertices.size()),
                                        triangles.data(), static_cast<DWORD>(triangles.size())),
          mesh.get(), "giving a body its triangles");
    PLib3MFModelBuildItem* addedItem = nullptr;
    Check(lib3mf_model_addbuilditem(model.get(), mesh.get(), nullptr, &addedItem), model.get(), "placing a body");
    const THeld item(addedItem);
  }
  PLib3MFModelWriter* madeWriter = nullptr;
  Check(lib3mf_model_querywriter(model.get(), "3mf", &madeWriter), model.get(), "making the writer");
  const THeld writer(madeWriter);
  ULONG64 size = 0;
  Check(lib3mf_writer_getstreamsize(writer.get(), &size), writer.get(), "measuring the package");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  Check(lib3mf_writer_writetobuffer(writer.get(), bytes.data(), size), writer.get(), "packing");
  return bytes;
}

void WriteSolidPrintFile(const TPrintMesh& Mesh, const std::string& Name, const std::string& Title,
                         const std::vector<std::string>& Names) {
  const std::optional<TSolidPrintFormat> format = SolidPrintFormatOfName(Name);
  if (!format) throw EWriteError(QuotedForMessage(Name) + " is no name of a file to print; use .stl or .3mf");
  // Made whole before the file is opened, so that a failure leaves nothing.
  const std::vector<std::uint8_t> bytes =
      *format == TSolidPrintFormat::Stl ? BinaryStl(Mesh, Title) : ThreeMfBytes(Mesh, Title, Names);
  TOutputFile file(Name);
  file.Write(bytes.data(), bytes.size());
  file.Commit();
}
