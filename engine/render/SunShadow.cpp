/*
 * Adds a shadow lookup to the shaders that Ogre's shader generator writes for lit passes.
 * preAddToRenderState() decides whether a pass takes part and gives it a texture unit for the map.
 * resolveParameters() then finds or creates the shader variables, and addFunctionInvocations()
 * places the calls that use them: the vertex shader projects the position into the map, and the
 * fragment shader adjusts the lighting sums. The members carry the sampler index and the variables
 * from one step to the next.
 */
#include "engine/render/SunShadow.h"

#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <RTShaderSystem/OgreShaderFFPRenderState.h>
#include <RTShaderSystem/OgreShaderFunction.h>
#include <RTShaderSystem/OgreShaderProgram.h>
#include <RTShaderSystem/OgreShaderProgramSet.h>
#include <RTShaderSystem/OgreShaderRenderState.h>

namespace engine {

namespace rtss = Ogre::RTShader;

const Ogre::String SunShadow::Type = "SunShadow";

// States are processed in this order, so the lighting state has already made the colour variables
// that resolveParameters() looks for. Where the code lands inside the shader is set separately, by
// the stages in addFunctionInvocations().
int SunShadow::getExecutionOrder() const { return rtss::FFP_TEXTURING + 1; }

bool SunShadow::preAddToRenderState(const rtss::RenderState* state, Ogre::Pass* source, Ogre::Pass* target) {
    // Returning false leaves this state out of the pass. The two parents are the technique and the
    // material, which holds the receive flag.
    if (!source->getLightingEnabled() || !source->getParent()->getParent()->getReceiveShadows()) return false;
    // Passes lit by no light (among them the one that draws the casters into the map,
    // which must not read the map it writes) have no sun to take away.
    if (state->getLightCount().isZeroLength()) return false;
    Ogre::TextureUnitState* unit = target->createTextureUnitState();
    // This content type makes Ogre bind the scene's shadow map here, so no texture is named.
    unit->setContentType(Ogre::TextureUnitState::CONTENT_SHADOW);
    // Outside the map is lit.
    unit->setTextureAddressingMode(Ogre::TextureUnitState::TAM_BORDER);
    // White reads as depth 1, the farthest, so the comparison below passes there.
    unit->setTextureBorderColour(Ogre::ColourValue::White);
    unit->setTextureFiltering(Ogre::TFO_BILINEAR);
    // With comparison on, a lookup yields the share of neighbouring texels that pass instead of a
    // depth, which is what the shadow sampler type declared in resolveParameters() expects.
    unit->setTextureCompareEnabled(true);
    unit->setTextureCompareFunction(Ogre::CMPF_LESS_EQUAL);
    // The new unit is the last one: after two earlier textures its index is 2.
    samplerIndex_ = target->getNumTextureUnitStates() - 1;
    return true;
}

bool SunShadow::resolveParameters(rtss::ProgramSet* programs) {
    rtss::Program* vs = programs->getCpuProgram(Ogre::GPT_VERTEX_PROGRAM);
    rtss::Program* ps = programs->getCpuProgram(Ogre::GPT_FRAGMENT_PROGRAM);
    rtss::Function* vsMain = vs->getEntryPointFunction();
    rtss::Function* psMain = ps->getEntryPointFunction();
    // Unlike the resolve calls, the get calls create nothing and may come back null; the return
    // value below reports that.
    objectPos_ = vsMain->getInputParameter(rtss::Parameter::SPC_POSITION_OBJECT_SPACE);
    // Takes object space straight to the map's texture space, so the vertex shader needs no world
    // position.
    lightViewProj_ = vs->resolveParameter(Ogre::GpuProgramParameters::ACT_TEXTURE_WORLDVIEWPROJ_MATRIX, 0);
    lightPosOut_ = vsMain->resolveOutputParameter(rtss::Parameter::SPC_POSITION_LIGHT_SPACE0, Ogre::GCT_FLOAT4);
    lightPosIn_ = psMain->resolveInputParameter(lightPosOut_);
    depthMap_ = ps->resolveParameter(Ogre::GCT_SAMPLER2DSHADOW, "sun_shadow_map", samplerIndex_);
    shadowColour_ = ps->resolveParameter(Ogre::GpuProgramParameters::ACT_SHADOW_COLOUR);
    // The lighting step leaves its sums in inputs or locals, depending on where it ran.
    diffuse_ = psMain->getInputParameter(rtss::Parameter::SPC_COLOR_DIFFUSE);
    if (!diffuse_) diffuse_ = psMain->getLocalParameter(rtss::Parameter::SPC_COLOR_DIFFUSE);
    specular_ = psMain->getInputParameter(rtss::Parameter::SPC_COLOR_SPECULAR);
    if (!specular_) specular_ = psMain->getLocalParameter(rtss::Parameter::SPC_COLOR_SPECULAR);
    diffuseOut_ = psMain->resolveOutputParameter(rtss::Parameter::SPC_COLOR_DIFFUSE);
    return objectPos_ && diffuse_ && specular_;
}

bool SunShadow::resolveDependencies(rtss::ProgramSet* programs) {
    // Makes the generated fragment program include the shader library of this name.
    programs->getCpuProgram(Ogre::GPT_FRAGMENT_PROGRAM)->addDependency("SunShadow");
    return true;
}

bool SunShadow::addFunctionInvocations(rtss::ProgramSet* programs) {
    rtss::Function* vsMain = programs->getCpuProgram(Ogre::GPT_VERTEX_PROGRAM)->getEntryPointFunction();
    rtss::Function* psMain = programs->getCpuProgram(Ogre::GPT_FRAGMENT_PROGRAM)->getEntryPointFunction();
    vsMain->getStage(rtss::FFP_VS_TEXTURING + 1)
        .callFunction(FFP_FUNC_TRANSFORM, lightViewProj_, objectPos_, lightPosOut_);
    // Right after the lighting sums, before texturing and fog, which read the output.
    auto stage = psMain->getStage(rtss::FFP_PS_COLOUR_BEGIN + 2);
    stage.callFunction("SunShadow_Apply", {rtss::In(depthMap_), rtss::In(lightPosIn_), rtss::In(shadowColour_),
                                           rtss::InOut(diffuse_), rtss::InOut(specular_)});
    // The call changes the diffuse sum in place; later stages read the output, so it has to be
    // copied there.
    stage.assign(diffuse_, diffuseOut_);
    return true;
}

rtss::SubRenderState* SunShadowFactory::createInstanceImpl() { return OGRE_NEW SunShadow; }

}  // namespace engine
