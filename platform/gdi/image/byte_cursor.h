// Bounds-checked little-endian reading of outside bytes (portable: picture sniffing uses it too).
#pragma once

#include "portable/gdi/byte_cursor.h"
