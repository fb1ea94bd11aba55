/*
 * Holds the class table that class lookup and registration are given, built on the first call and
 * shared by reference.
 */
#include "platform/com/server.h"

#include <drevel_idl.h>

#include "drevel/factory.h"

const com::Server& com::server() {
    static const ClassInfo classes[] = {
        {CLSID_HTMLEditor, L"HTMLEditor", Threading::apartment},
        {CLSID_Factory, L"Factory", Threading::both, createAggregatable<drevel::Factory>},
    };
    static const Server drevel{L"Drevel", classes};
    return drevel;
}
