// VERSIONINFO: the version resource installers read,
//
//   NAME VERSIONINFO
//   FILEVERSION a, b, c, d | PRODUCTVERSION a, b, c, d | FILEFLAGSMASK n | FILEFLAGS n |
//   FILEOS n | FILETYPE n | FILESUBTYPE n                 (any order, each 0 when left out)
//   BEGIN
//       BLOCK "StringFileInfo"
//       BEGIN
//           BLOCK "040904E4"                  (a language and code page, in hex)
//           BEGIN
//               VALUE "key", "text"
//           END
//       END
//       BLOCK "VarFileInfo"
//       BEGIN
//           VALUE "Translation", language, code page [, language, code page ...]   (WORDs)
//       END
//   END
//
// written as a VS_VERSIONINFO block: each block is its length, its value's length (in
// characters for a text, in bytes otherwise), its value type, its key in UTF-16 and its value,
// each part aligned to 32 bits, then its children; a block's length counts its children.
#pragma once

#include <vector>

#include "token_stream.h"

namespace vx::rc {

// Reads the statement after its VERSIONINFO keyword; the resource's bytes.
std::vector<BYTE> ParseVersionInfo(TokenStream& in);

}  // namespace vx::rc
