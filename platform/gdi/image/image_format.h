// Which picture file format a run of bytes is (portable: the framework checks saved pictures).
#pragma once

#include "portable/gdi/image_format.h"
