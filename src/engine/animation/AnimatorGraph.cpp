/*
 * Turns the stored parameters and layers into one linked, shared `GraphData`, which `New` does by
 * the same `OnLoaded` step.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/animation/StateBehaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

Ref<AnimatorGraph> AnimatorGraph::New(GraphData contents) {
  Ref<AnimatorGraph> graph = Create<AnimatorGraph>();
  graph->parameters = std::move(contents.parameters);
  graph->layers = std::move(contents.layers);
  graph->OnLoaded();
  return graph;
}

void AnimatorGraph::OnLoaded() {
  // Linking works on a copy: the stored fields stay as given, and `data` is replaced only once
  // `Link` has succeeded.
  GraphData linked{parameters, layers};
  linked.Link();
  data = std::make_shared<GraphData>(std::move(linked));
}

void AnimatorGraph::Describe(TypeBuilder<AnimatorGraph>& type) {
  type.Field("parameters", &AnimatorGraph::parameters).Field("layers", &AnimatorGraph::layers);
}

}  // namespace Vell
