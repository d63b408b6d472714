// Variant: owns one VARIANT (portable).
#pragma once

#include "portable/com/variant_value.h"
