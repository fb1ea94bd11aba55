// The COM class library in one include.
#pragma once

#include "platform/com/enumerator.h"
#include "platform/com/events.h"
#include "platform/com/late_binding.h"
#include "platform/com/object.h"
