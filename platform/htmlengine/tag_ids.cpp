#include "platform/htmlengine/tag_ids.h"

namespace htmlengine {
namespace {

struct Tag {
    ELEMENT_TAG_ID id;
    html::TextView name;
};

#define TAG(name) \
    Tag { TAGID_##name, u"" #name }
constexpr Tag tags[] = {
    TAG(A),        TAG(ACRONYM),   TAG(ADDRESS),  TAG(APPLET), TAG(AREA),     TAG(B),          TAG(BASE),
    TAG(BASEFONT), TAG(BDO),       TAG(BGSOUND),  TAG(BIG),    TAG(BLINK),    TAG(BLOCKQUOTE), TAG(BODY),
    TAG(BR),       TAG(BUTTON),    TAG(CAPTION),  TAG(CENTER), TAG(CITE),     TAG(CODE),       TAG(COL),
    TAG(COLGROUP), TAG(COMMENT),   TAG(DD),       TAG(DEL),    TAG(DFN),      TAG(DIR),        TAG(DIV),
    TAG(DL),       TAG(DT),        TAG(EM),       TAG(EMBED),  TAG(FIELDSET), TAG(FONT),       TAG(FORM),
    TAG(FRAME),    TAG(FRAMESET),  TAG(H1),       TAG(H2),     TAG(H3),       TAG(H4),         TAG(H5),
    TAG(H6),       TAG(HEAD),      TAG(HR),       TAG(HTML),   TAG(I),        TAG(IFRAME),     TAG(IMG),
    TAG(INPUT),    TAG(INS),       TAG(KBD),      TAG(LABEL),  TAG(LEGEND),   TAG(LI),         TAG(LINK),
    TAG(LISTING),  TAG(MAP),       TAG(MARQUEE),  TAG(MENU),   TAG(META),     TAG(NEXTID),     TAG(NOBR),
    TAG(NOEMBED),  TAG(NOFRAMES),  TAG(NOSCRIPT), TAG(OBJECT), TAG(OL),       TAG(OPTION),     TAG(P),
    TAG(PARAM),    TAG(PLAINTEXT), TAG(PRE),      TAG(Q),      TAG(RP),       TAG(RT),         TAG(RUBY),
    TAG(S),        TAG(SAMP),      TAG(SCRIPT),   TAG(SELECT), TAG(SMALL),    TAG(SPAN),       TAG(STRIKE),
    TAG(STRONG),   TAG(STYLE),     TAG(SUB),      TAG(SUP),    TAG(TABLE),    TAG(TBODY),      TAG(TD),
    TAG(TEXTAREA), TAG(TFOOT),     TAG(TH),       TAG(THEAD),  TAG(TITLE),    TAG(TR),         TAG(TT),
    TAG(U),        TAG(UL),        TAG(VAR),      TAG(WBR),    TAG(XMP),      TAG(OPTGROUP),   TAG(ABBR),
};
#undef TAG

}  // namespace

ELEMENT_TAG_ID tagIdOf(html::TextView name) {
    if (name == html::Element::commentName) return TAGID_COMMENT_RAW;
    const auto* const found =
        std::ranges::find_if(tags, [&](const Tag& tag) { return html::equalIgnoringCase(tag.name, name); });
    return found == std::end(tags) ? TAGID_UNKNOWN : found->id;
}

html::TextView tagNameOf(ELEMENT_TAG_ID id) {
    const auto* const found = std::ranges::find(tags, id, &Tag::id);
    com::require(found != std::end(tags), E_INVALIDARG);
    return found->name;
}

}  // namespace htmlengine
