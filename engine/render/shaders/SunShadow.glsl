// Sun shadow for the lit shaders. One filtered depth comparison: the sampler's linear
// filter blends the four nearest texels' results, so the edge is soft for one fetch.
// Where the map says shade, the lit colour is tinted by the shadow colour (as a
// darkening pass over the finished frame would) and the sun's highlight goes.
void SunShadow_Apply(in sampler2DShadow depthMap, in vec4 lightPos, in vec4 shadowColour,
                     inout vec4 diffuse, inout vec4 specular)
{
    vec3 p = lightPos.xyz / lightPos.w;
    p.z = clamp(p.z * 0.5 + 0.5, 0.0, 1.0);  // clip depth -1..1 to the map's 0..1
    float lit = texture(depthMap, p);
    diffuse.rgb *= mix(shadowColour.rgb, vec3(1.0), lit);
    specular.rgb *= lit;
}
