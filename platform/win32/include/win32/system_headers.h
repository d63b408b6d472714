// The one place where the PE build includes the system's headers: the classic API that the
// control and the framework are written against comes from here, never from our platform.
// The build is ANSI throughout (the framework's member names follow the A entry points, which
// the system's A/W macros rename consistently), so UNICODE must stay undefined.
#pragma once

#if defined(UNICODE) || defined(_UNICODE)
#error "the module is built without UNICODE: its text and entry points are the A ones"
#endif
#ifndef STRICT
#define STRICT
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>
#include <ole2.h>
#include <olectl.h>
#include <ocidl.h>
