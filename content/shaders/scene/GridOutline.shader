// The outlines of an editable scene grid's cells, drawn over the cells.
shader "Halcyra/Editor/GridOutline"
property _Color color 0 0 0 1
queue Transparent-19
tag RenderType Transparent

cull Off
offset -2 -2

common
  uniform vec4 _Color;
end

vertex
  void main() { gl_Position = ObjectToClip(aPosition); }
end

fragment
  void main() { fragColor = _Color; }
end
