// A solid to print written to a file in the format its name's suffix asks
// for: binary STL (BinaryStl.h, the page's bytes too) or 3MF through
// lib3mf, a mesh object and a build item for each body, in millimetres;
// written whole or not at all, as every picture file. Desktop only: the
// page makes STL alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PrintMesh.h"

enum class TSolidPrintFormat { Stl, ThreeMf };

// The format a name's suffix asks for (.stl, .3mf in any case).
std::optional<TSolidPrintFormat> SolidPrintFormatOfName(const std::string& Name);

// The mesh as a 3MF package, each body an object named Names[i] (or Title
// where Names has none), the model titled Title. A failure of lib3mf throws
// EWriteError with its reason.
std::vector<std::uint8_t> ThreeMfBytes(const TPrintMesh& Mesh, const std::string& Title,
                                       const std::vector<std::string>& Names);

// Writes the mesh to Name as its suffix asks. A name with neither suffix
// raises EWriteError and writes nothing; a failure throws EWriteError (the
// file's) and leaves an existing file of that name as it was.
void WriteSolidPrintFile(const TPrintMesh& Mesh, const std::string& Name, const std::string& Title,
                         const std::vector<std::string>& Names);
