// A print mesh as binary STL, the file every slicer reads: an 80-byte
// heading, the triangles' count and each triangle's unit normal and corners
// as little-endian 32-bit floats, millimetres. The bodies follow one
// another; a slicer tells them apart by their shells. Headless, so that the
// page makes the same bytes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "PrintMesh.h"

// Heading: what the file holds, cut to 80 bytes (and never starting with
// "solid", which readers take for the text form).
std::vector<std::uint8_t> BinaryStl(const TPrintMesh& Mesh, std::string_view Heading);

// The bytes' triangle count, or -1 for bytes that are no binary STL (too
// short, or of another length than the count says).
long long StlTriangleCount(const std::vector<std::uint8_t>& Bytes);
