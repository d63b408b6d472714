// uuidof<T>(): the identifier of interface T.
#pragma once

#include "com/guid.h"

// Our interfaces declare `static constexpr IID kIID`. Under the system's headers, its own
// interfaces carry theirs as __uuidof instead.
template <class T>
constexpr const IID& uuidof() {
#if defined(_WIN32)
    if constexpr (!requires { T::kIID; }) return __uuidof(T);
    else
#endif
    return T::kIID;
}
