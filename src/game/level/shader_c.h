// ShaderC: the shader property ids the game's materials use, looked up once by property name.
#pragma once

#include <string_view>

namespace Game {

// Gives material code fixed names for shader properties, so that a mistyped name fails to compile
// where a mistyped string would quietly receive a new id. There is no per-object state: the
// members are static, and each takes its value from PropertyToID during static initialisation.
// Code that runs from main onwards can read them directly.
struct ShaderC {
    // The id of a property name: the same name always gives the same id, new names the next one.
    static int PropertyToID(std::string_view name);

    // Without an initialiser here the values are not compile-time constants, so they cannot serve
    // as case labels or array sizes. A static object in another source file may be initialised
    // before them and would read 0, which is no property's id; calling PropertyToID there works at
    // any time.
    static const int MainTex_Texture;
    static const int FaceTex_Texture;
    static const int FaceColor_Color;
    static const int VertexOffsetX_Float;
    static const int VertexOffsetY_Float;
    static const int MaskSoftnessX_Float;
    static const int MaskSoftnessY_Float;
    static const int ClipRect_Vector;
    static const int Padding_Float;
    static const int StencilComp_Float;
    static const int Stencil_Float;
    static const int StencilOp_Float;
    static const int StencilWriteMask_Float;
    static const int StencilReadMask_Float;
    static const int CullMode_Float;
    static const int ColorMask_Float;
    // The ending tells the reader which kind of value the property is listed under. The compiler
    // does not check it, since every member is a plain int.
    static const int Color_Color;
    static const int DiffusePower_Range;
    static const int FaceUVSpeedX_Range;
    static const int FaceUVSpeedY_Range;
    static const int FaceDilate_Range;
    static const int OutlineColor_Color;
    static const int OutlineTex_Texture;
    static const int OutlineUVSpeedX_Range;
    static const int OutlineUVSpeedY_Range;
    static const int OutlineWidth_Range;
    static const int OutlineSoftness_Range;
    static const int Bevel_Range;
    static const int BevelOffset_Range;
    static const int BevelWidth_Range;
    static const int BevelClamp_Range;
    static const int BevelRoundness_Range;
    static const int LightAngle_Range;
    static const int SpecularColor_Color;
    static const int SpecularPower_Range;
    static const int Reflectivity_Range;
    static const int Diffuse_Range;
    static const int Ambient_Range;
    static const int BumpMap_Texture;
    static const int BumpOutline_Range;
    static const int BumpFace_Range;
    static const int ReflectFaceColor_Color;
    static const int ReflectOutlineColor_Color;
    static const int Cube_Texture;
    static const int EnvMatrixRotation_Vector;
    static const int UnderlayColor_Color;
    static const int UnderlayOffsetX_Range;
    static const int UnderlayOffsetY_Range;
    static const int UnderlayDilate_Range;
    static const int UnderlaySoftness_Range;
    static const int GlowColor_Color;
    static const int GlowOffset_Range;
    static const int GlowInner_Range;
    static const int GlowOuter_Range;
    static const int GlowPower_Range;
    static const int WeightNormal_Float;
    static const int WeightBold_Float;
    static const int ShaderFlags_Float;
    static const int ScaleRatioA_Float;
    static const int ScaleRatioB_Float;
    static const int ScaleRatioC_Float;
    static const int TextureWidth_Float;
    static const int TextureHeight_Float;
    static const int GradientScale_Float;
    static const int ScaleX_Float;
    static const int ScaleY_Float;
    static const int PerspectiveFilter_Range;
    static const int Sharpness_Range;
    static const int MaskCoord_Vector;
    static const int MaskTex_Texture;
    static const int MaskInverse_Float;
    static const int MaskEdgeColor_Color;
    static const int MaskEdgeSoftness_Range;
    static const int MaskWipeControl_Range;
    static const int SpecColor_Color;
    static const int FaceShininess_Range;
    static const int OutlineShininess_Range;
    // A new property needs a declaration here and a definition with its string in the source file;
    // with the declaration alone, code that reads the member's value fails to link.
    static const int UseUIAlphaClip_Float;
};

}  // namespace Game
