// Vantrel's interfaces, and the words of the COM class library that every file uses.
#pragma once

#include "platform/com/com.h"
#include "platform/com/dom_interfaces.h"
#include "vantrel_events.h"
#include "vantrel_idl.h"

namespace vantrel {

using com::answer;
using com::as;
using com::Bstr;
using com::call;
using com::concat;
using com::get;
using com::guard;
using com::ignoreFailure;
using com::make;
using com::Ptr;
using com::require;
using com::tryAs;
using com::Variant;

}  // namespace vantrel
