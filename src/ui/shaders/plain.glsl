#version 330 core
// Flat colours and plain images: the backdrop, the frame, sharp texels and the fading picture.
in vec2 UV;
out vec4 frag;
uniform sampler2D image;
uniform bool textured;
uniform vec4 colour; // with textured, only its alpha counts, as the image's opacity

void main()
{
    frag = textured ? texture(image, UV) * vec4(1.0, 1.0, 1.0, colour.a) : colour;
}
