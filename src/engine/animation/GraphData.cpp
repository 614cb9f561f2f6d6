/*
 * Links a graph whose parts refer to each other by name. GraphData::Link hashes the parameter
 * names, then has each layer hash its states and turn the names in transitions, conditions and
 * speed parameters into indices. Lookups compare hashes, so parameters are hashed before layers
 * are linked, and a layer's states before its transitions. A name that does not resolve throws,
 * which lets the players use the indices without testing them. The Describe functions list the
 * members for reflection and leave the linked indices out.
 */
#include "engine/animation/GraphData.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

int RequireParameter(const GraphData& graph, const std::string& name) {
  const int index = graph.FindParameter(name);
  if (index < 0) throw Error("There is no parameter \"{}\"", name);
  return index;
}

void LinkTransitions(std::vector<GraphTransition>& transitions, const GraphLayer& layer, const GraphData& graph) {
  for (GraphTransition& transition : transitions) {
    // Short and full names both work: in a layer Base, Idle and Base.Idle lead to the same state.
    transition.stateIndex = layer.FindState(transition.to);
    if (transition.stateIndex < 0) throw Error("Layer \"{}\" has no state \"{}\"", layer.name, transition.to);
    // With neither a condition nor an exit time, IsOpen would let the transition through on its
    // first test; 1 makes it wait until the state has played through once.
    if (transition.when.empty() && !transition.exitTime) transition.exitTime = 1;
    for (GraphCondition& condition : transition.when) {
      condition.parameterIndex = RequireParameter(graph, condition.parameter);
    }
  }
}

void LinkLayer(GraphLayer& layer, const GraphData& graph) {
  for (GraphState& state : layer.states) {
    if (state.name.empty()) throw Error("Layer \"{}\" has a state without a name", layer.name);
    // This state's own hashes are still 0 here, so a match is an earlier state. FindState also
    // compares full paths, so in layer Base a state called Base.Idle after one called Idle is
    // refused too.
    if (layer.FindState(state.name) >= 0) throw Error("Layer \"{}\" has two states \"{}\"", layer.name, state.name);
    state.shortNameHash = NameHash(state.name).Value();
    state.fullPathHash = NameHash(layer.name + "." + state.name).Value();
    state.tagHash = NameHash(state.tag).Value();
    if (!state.speedParameter.empty()) state.speedParameterIndex = RequireParameter(graph, state.speedParameter);
    // GraphPlayer::Deliver calls behaviours through their pointers without a null test, so empty
    // entries have to go before players copy the list.
    std::erase(state.behaviours, nullptr);
  }
  // A second pass, because a transition may lead to a state further down the list, whose hashes
  // the first pass sets later.
  for (GraphState& state : layer.states) LinkTransitions(state.transitions, layer, graph);
  LinkTransitions(layer.anyState, layer, graph);
}

}  // namespace

int GraphLayer::FindState(NameHash state) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (state == states[i].shortNameHash || state == states[i].fullPathHash) return static_cast<int>(i);
  }
  return -1;
}

int GraphData::FindParameter(NameHash name) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (name == parameters[i].nameHash) return static_cast<int>(i);
  }
  return -1;
}

// Expects hashes that are not filled in yet: on a second run each parameter would find its own
// hash from the first and be reported as a duplicate.
void GraphData::Link() {
  for (AnimatorParameter& parameter : parameters) {
    if (parameter.name.empty()) throw Error("A parameter has no name");
    // Compares hashes, so two different names that share a hash are refused as well.
    if (FindParameter(parameter.name) >= 0) throw Error("There are two parameters \"{}\"", parameter.name);
    parameter.nameHash = NameHash(parameter.name).Value();
  }
  for (GraphLayer& layer : layers) LinkLayer(layer, *this);
}

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& type) {
  type.Field("name", &AnimatorParameter::name)
      .Field("kind", &AnimatorParameter::kind)
      .Field("defaultFloat", &AnimatorParameter::defaultFloat)
      .Field("defaultInt", &AnimatorParameter::defaultInt)
      .Field("defaultBool", &AnimatorParameter::defaultBool)
      .ReadOnly("Name", &AnimatorParameter::name)
      .ReadOnly("NameHash", &AnimatorParameter::nameHash)
      .ReadOnly("Kind", &AnimatorParameter::kind)
      .ReadOnly("DefaultFloat", &AnimatorParameter::defaultFloat)
      .ReadOnly("DefaultInt", &AnimatorParameter::defaultInt)
      .ReadOnly("DefaultBool", &AnimatorParameter::defaultBool);
}

// parameterIndex is not listed, since Link derives it from the name and it holds just for that
// graph's order of parameters.
void GraphCondition::Describe(TypeBuilder<GraphCondition>& type) {
  type.Unnamed()
      .Field("parameter", &GraphCondition::parameter)
      .Field("is", &GraphCondition::is)
      .Field("value", &GraphCondition::value);
}

void GraphTransition::Describe(TypeBuilder<GraphTransition>& type) {
  type.Unnamed()
      .Field("to", &GraphTransition::to)
      .Field("when", &GraphTransition::when)
      .Field("exitTime", &GraphTransition::exitTime)
      .Field("duration", &GraphTransition::duration)
      .Field("offset", &GraphTransition::offset)
      .Field("toSelf", &GraphTransition::toSelf);
}

void GraphState::Describe(TypeBuilder<GraphState>& type) {
  type.Unnamed()
      .Field("name", &GraphState::name)
      .Field("tag", &GraphState::tag)
      .Field("clip", &GraphState::clip)
      .Field("loop", &GraphState::loop)
      .Field("speed", &GraphState::speed)
      .Field("speedParameter", &GraphState::speedParameter)
      .Field("transitions", &GraphState::transitions)
      .Field("behaviours", &GraphState::behaviours);
}

void GraphLayer::Describe(TypeBuilder<GraphLayer>& type) {
  type.Unnamed()
      .Field("name", &GraphLayer::name)
      .Field("weight", &GraphLayer::weight)
      .Field("mask", &GraphLayer::mask)
      .Field("states", &GraphLayer::states)
      .Field("anyState", &GraphLayer::anyState);
}

}  // namespace Vell
