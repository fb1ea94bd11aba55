// The interfaces of the HTML engine, with the ids that the toolchain declares but does not define.
#pragma once

#include "platform/com/base.h"

#include <docobj.h>
#include <mshtmcid.h>
#include <mshtmdid.h>
#include <mshtml.h>

namespace com {

// CGID_MSHTML
inline constexpr GUID htmlCommandGroup{
    0xde4ba900, 0x59ca, 0x11cf, {0x95, 0x92, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
// SID_SHTMLEditServices
inline constexpr GUID htmlEditService{
    0x3050f7f9, 0x98b5, 0x11cf, {0xbb, 0x82, 0x00, 0xaa, 0x00, 0xbd, 0xce, 0x0b}};

}  // namespace com
