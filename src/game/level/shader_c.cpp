// The property ids, filled once when the program starts.
#include "game/level/shader_c.h"

#include <string>
#include <unordered_map>

namespace Game {

// Turns shader property names into small integers and keeps the pairs in one table for the rest of
// the run. The constants below are filled by calling this function while the program's static
// objects are initialised, so they share that table with later callers: asking for "_Color" at run
// time gives the value already held in Color_Color. An entry is added the first time a name is
// seen and is not removed or renumbered afterwards.
int ShaderC::PropertyToID(std::string_view name) {
    // Local to the function so that it is built on the first call. The constants below call in
    // before main, as may static objects of other source files, and a table at namespace scope
    // might not be constructed by then.
    static std::unordered_map<std::string, int> ids;
    // The size is read before the insertion, so an empty table gives 1 and 0 is never an id. For a
    // known name try_emplace leaves the entry alone and the number worked out here is dropped:
    // with 78 names stored, asking again for the first computes 79 but returns 1. The key is a
    // copy, so the caller's text need not outlive the call.
    auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return it->second;
}

// These run from top to bottom, each taking the next free number. If nothing has used the table
// earlier, this one gets 1 and the last of the list 78. Moving or inserting a line shifts the
// numbers after it, so an id must not be saved or written out as a literal. The initialiser is
// looked up in the scope of ShaderC, which is why PropertyToID needs no prefix.
const int ShaderC::MainTex_Texture = PropertyToID("_MainTex");
const int ShaderC::FaceTex_Texture = PropertyToID("_FaceTex");
const int ShaderC::FaceColor_Color = PropertyToID("_FaceColor");
const int ShaderC::VertexOffsetX_Float = PropertyToID("_VertexOffsetX");
const int ShaderC::VertexOffsetY_Float = PropertyToID("_VertexOffsetY");
const int ShaderC::MaskSoftnessX_Float = PropertyToID("_MaskSoftnessX");
const int ShaderC::MaskSoftnessY_Float = PropertyToID("_MaskSoftnessY");
const int ShaderC::ClipRect_Vector = PropertyToID("_ClipRect");
const int ShaderC::Padding_Float = PropertyToID("_Padding");
const int ShaderC::StencilComp_Float = PropertyToID("_StencilComp");
const int ShaderC::Stencil_Float = PropertyToID("_Stencil");
const int ShaderC::StencilOp_Float = PropertyToID("_StencilOp");
const int ShaderC::StencilWriteMask_Float = PropertyToID("_StencilWriteMask");
const int ShaderC::StencilReadMask_Float = PropertyToID("_StencilReadMask");
const int ShaderC::CullMode_Float = PropertyToID("_CullMode");
const int ShaderC::ColorMask_Float = PropertyToID("_ColorMask");
// The string is an underscore and the member's name up to its last underscore; the ending, here
// _Color, takes no part in the lookup.
const int ShaderC::Color_Color = PropertyToID("_Color");
const int ShaderC::DiffusePower_Range = PropertyToID("_DiffusePower");
const int ShaderC::FaceUVSpeedX_Range = PropertyToID("_FaceUVSpeedX");
const int ShaderC::FaceUVSpeedY_Range = PropertyToID("_FaceUVSpeedY");
const int ShaderC::FaceDilate_Range = PropertyToID("_FaceDilate");
const int ShaderC::OutlineColor_Color = PropertyToID("_OutlineColor");
const int ShaderC::OutlineTex_Texture = PropertyToID("_OutlineTex");
const int ShaderC::OutlineUVSpeedX_Range = PropertyToID("_OutlineUVSpeedX");
const int ShaderC::OutlineUVSpeedY_Range = PropertyToID("_OutlineUVSpeedY");
const int ShaderC::OutlineWidth_Range = PropertyToID("_OutlineWidth");
const int ShaderC::OutlineSoftness_Range = PropertyToID("_OutlineSoftness");
// Names match as whole strings, so "_Bevel" and "_BevelOffset" are unrelated entries although one
// begins with the other.
const int ShaderC::Bevel_Range = PropertyToID("_Bevel");
const int ShaderC::BevelOffset_Range = PropertyToID("_BevelOffset");
const int ShaderC::BevelWidth_Range = PropertyToID("_BevelWidth");
const int ShaderC::BevelClamp_Range = PropertyToID("_BevelClamp");
const int ShaderC::BevelRoundness_Range = PropertyToID("_BevelRoundness");
const int ShaderC::LightAngle_Range = PropertyToID("_LightAngle");
const int ShaderC::SpecularColor_Color = PropertyToID("_SpecularColor");
const int ShaderC::SpecularPower_Range = PropertyToID("_SpecularPower");
const int ShaderC::Reflectivity_Range = PropertyToID("_Reflectivity");
const int ShaderC::Diffuse_Range = PropertyToID("_Diffuse");
const int ShaderC::Ambient_Range = PropertyToID("_Ambient");
const int ShaderC::BumpMap_Texture = PropertyToID("_BumpMap");
const int ShaderC::BumpOutline_Range = PropertyToID("_BumpOutline");
const int ShaderC::BumpFace_Range = PropertyToID("_BumpFace");
const int ShaderC::ReflectFaceColor_Color = PropertyToID("_ReflectFaceColor");
const int ShaderC::ReflectOutlineColor_Color = PropertyToID("_ReflectOutlineColor");
const int ShaderC::Cube_Texture = PropertyToID("_Cube");
const int ShaderC::EnvMatrixRotation_Vector = PropertyToID("_EnvMatrixRotation");
const int ShaderC::UnderlayColor_Color = PropertyToID("_UnderlayColor");
const int ShaderC::UnderlayOffsetX_Range = PropertyToID("_UnderlayOffsetX");
const int ShaderC::UnderlayOffsetY_Range = PropertyToID("_UnderlayOffsetY");
const int ShaderC::UnderlayDilate_Range = PropertyToID("_UnderlayDilate");
const int ShaderC::UnderlaySoftness_Range = PropertyToID("_UnderlaySoftness");
const int ShaderC::GlowColor_Color = PropertyToID("_GlowColor");
const int ShaderC::GlowOffset_Range = PropertyToID("_GlowOffset");
const int ShaderC::GlowInner_Range = PropertyToID("_GlowInner");
const int ShaderC::GlowOuter_Range = PropertyToID("_GlowOuter");
const int ShaderC::GlowPower_Range = PropertyToID("_GlowPower");
const int ShaderC::WeightNormal_Float = PropertyToID("_WeightNormal");
const int ShaderC::WeightBold_Float = PropertyToID("_WeightBold");
const int ShaderC::ShaderFlags_Float = PropertyToID("_ShaderFlags");
const int ShaderC::ScaleRatioA_Float = PropertyToID("_ScaleRatioA");
const int ShaderC::ScaleRatioB_Float = PropertyToID("_ScaleRatioB");
const int ShaderC::ScaleRatioC_Float = PropertyToID("_ScaleRatioC");
const int ShaderC::TextureWidth_Float = PropertyToID("_TextureWidth");
const int ShaderC::TextureHeight_Float = PropertyToID("_TextureHeight");
const int ShaderC::GradientScale_Float = PropertyToID("_GradientScale");
const int ShaderC::ScaleX_Float = PropertyToID("_ScaleX");
const int ShaderC::ScaleY_Float = PropertyToID("_ScaleY");
const int ShaderC::PerspectiveFilter_Range = PropertyToID("_PerspectiveFilter");
const int ShaderC::Sharpness_Range = PropertyToID("_Sharpness");
const int ShaderC::MaskCoord_Vector = PropertyToID("_MaskCoord");
const int ShaderC::MaskTex_Texture = PropertyToID("_MaskTex");
const int ShaderC::MaskInverse_Float = PropertyToID("_MaskInverse");
const int ShaderC::MaskEdgeColor_Color = PropertyToID("_MaskEdgeColor");
const int ShaderC::MaskEdgeSoftness_Range = PropertyToID("_MaskEdgeSoftness");
const int ShaderC::MaskWipeControl_Range = PropertyToID("_MaskWipeControl");
// Not the same property as "_SpecularColor" above: the strings differ, so the two hold different
// ids.
const int ShaderC::SpecColor_Color = PropertyToID("_SpecColor");
const int ShaderC::FaceShininess_Range = PropertyToID("_FaceShininess");
const int ShaderC::OutlineShininess_Range = PropertyToID("_OutlineShininess");
const int ShaderC::UseUIAlphaClip_Float = PropertyToID("_UseUIAlphaClip");

}  // namespace Game
