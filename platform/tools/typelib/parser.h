// Parses a library source (an ODL-like language) into a library model, checking names, types,
// DISPIDs and attributes as it goes; the first fault stops it with a CompileError.
//
//   [uuid(...), version(4.1), lcid(0x0409), helpstring("..."), helpfile("..."), helpcontext(1)]
//   library Name {
//       importlib("stdole2.tlb");
//       [uuid(...)] interface ICursor : IUnknown { };
//       typedef [uuid(...), helpstring("..."), hidden] enum { [helpstring("Top")] A = 0, ... } Name;
//       [uuid(...)] dispinterface _D {
//           properties: [id(3), hidden, bindable, requestedit] BSTR Name;
//           methods:    [id(-551)] void DoClick(); [id(1)] void Ev([in, out] short* Cancel);
//       };
//       [uuid(...), control] coclass C { [default] dispinterface _D; [default, source] dispinterface _E; };
//       [uuid(...)] const CLSID PropPage;   // a class identifier for the header only
//   };
#pragma once

#include <string_view>
#include <vector>

#include "compile_error.h"
#include "typelib/model.h"

namespace vx::tlbc {

// A `const CLSID` declaration: a class the library's users need to name that is not one of
// the library's types.
struct ClassConstant {
    std::string name;
    GUID clsid{};
};

struct CompiledSource {
    typelib::Library library;
    std::vector<ClassConstant> classes;
};

CompiledSource ParseLibrarySource(std::string_view source);

}  // namespace vx::tlbc
