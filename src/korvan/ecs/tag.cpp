// The tag registry.
#include "korvan/ecs/tag.h"

#include "platform/app/program_state.h"
#include "platform/log/assert.h"

namespace Korvan::Ecs {

// From a fresh start, "a" gets 1, "b" gets 2, and "a" again returns 1 without advancing the
// counter.
int Tag::Hash(std::string_view tagName) {
    auto found = tagNameToTagHash.find(tagName);
    if (found != tagNameToTagHash.end()) return found->second;
    const int hash = tagCounter++;
    tagNameToTagHash.emplace(std::string(tagName), hash);
    // Both maps gain the pair together, so every number handed out can be turned back into its
    // name.
    tagHashToTagName.emplace(hash, std::string(tagName));
    return hash;
}

const std::string& Tag::TagHashToTagName(int hash) {
    auto found = tagHashToTagName.find(hash);
    KORVAN_ASSERT(found != tagHashToTagName.end(), "tag number never given out by Tag::Hash");
    // Static because a reference is returned: it must outlive the call.
    static const std::string none;
    return found != tagHashToTagName.end() ? found->second : none;
}

void Tag::Reset() {
    // Numbering restarts, so a number kept from before may later stand for a different name.
    tagCounter = 1;
    tagNameToTagHash.clear();
    tagHashToTagName.clear();
}

namespace {
const Platform::ProgramState::SignUp kTagsSignUp{Platform::ProgramState::Part::Framework,
                                                 &Tag::Reset};
}  // namespace

}  // namespace Korvan::Ecs
