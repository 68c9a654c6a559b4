#pragma once
// The sun's shadow as a step of the generated lit shaders: each lit, shadow-receiving
// pass looks the directional light's depth map up once per pixel and darkens what the
// map covers, so shadows cost no second pass over the receivers. Add the factory's
// states to a scheme's render state while texture shadows (integrated, depth maps)
// are on.
#include <OgreShaderSubRenderState.h>

namespace engine {

class SunShadow : public Ogre::RTShader::SubRenderState {
public:
    static const Ogre::String Type;

    const Ogre::String& getType() const override { return Type; }
    int getExecutionOrder() const override;
    void copyFrom(const Ogre::RTShader::SubRenderState&) override {}
    bool preAddToRenderState(const Ogre::RTShader::RenderState* state, Ogre::Pass* source,
                             Ogre::Pass* target) override;

protected:
    bool resolveParameters(Ogre::RTShader::ProgramSet* programs) override;
    bool resolveDependencies(Ogre::RTShader::ProgramSet* programs) override;
    bool addFunctionInvocations(Ogre::RTShader::ProgramSet* programs) override;

private:
    unsigned short samplerIndex_ = 0;
    Ogre::RTShader::UniformParameterPtr lightViewProj_, depthMap_, shadowColour_;
    Ogre::RTShader::ParameterPtr objectPos_, lightPosOut_, lightPosIn_, diffuse_, diffuseOut_, specular_;
};

class SunShadowFactory : public Ogre::RTShader::SubRenderStateFactory {
public:
    const Ogre::String& getType() const override { return SunShadow::Type; }

protected:
    Ogre::RTShader::SubRenderState* createInstanceImpl() override;
};

}  // namespace engine
