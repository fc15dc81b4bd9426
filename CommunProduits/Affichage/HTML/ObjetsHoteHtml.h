#pragma once
// The objects that a host of HTML documents names by number in its markup ("tobject"): the
// host owns the registry and hands its documents a weak reference to it, so that a number read
// from a document never becomes a pointer by itself and a document that outlives its host finds
// nothing.
//
//   auto LObjets = std::make_shared<TObjetsHoteHtml>();      // kept by the host
//   LObjets->Inscrire(0x2A, LLigne);                         // <span tobject="2A">
//   LDocument.SetObjetsHote(LObjets);

#include <cstdint>
#include <unordered_map>

class TObject;

class TObjetsHoteHtml
{
public:
  // Weak: the host removes an object before freeing it.
  void Inscrire(int64_t ANumero, TObject* AObjet) { FObjets[ANumero] = AObjet; }
  void Retirer(int64_t ANumero) { FObjets.erase(ANumero); }
  void Vider() { FObjets.clear(); }
  // Nil when nothing is registered under the number.
  TObject* Objet(int64_t ANumero) const
  {
    auto it = FObjets.find(ANumero);
    return it == FObjets.end() ? nullptr : it->second;
  }

private:
  std::unordered_map<int64_t, TObject*> FObjets;
};
