#pragma once
// What a skinned control tells the developer inspector about itself: debug information as HTML
// texts sorted by kind (IInfoDebug) and a list of named commands (ICommandesDebug). A control
// opts in by implementing one or both; the inspector asks the selected control for them with an
// interface query, shows the texts of the kinds it was asked for and offers the commands.
//
//   std::unique_ptr<TypeDicoDebug> GetInfosDebug(TypesDebugGenerique AGenres) override
//   {
//     auto LDico = std::make_unique<TypeDicoDebug>();
//     LDico->AjouterInfo(dgInfos, "Libellé : " + FormaterRectDebug(FRectLibelle));
//     LDico->Fusionner(FGrille->GetInfosDebug(AGenres));   // the grid's texts joined to ours
//     return LDico;
//   }
//   std::unique_ptr<TDbgCommandList> GetCommandesDebug() override
//   {
//     auto LListe = std::make_unique<TDbgCommandList>();
//     LListe->AjouterCommande("ShowCaption := True", TDbgCommand::TCmdProc(this, &TPanneau::MontrerLibelle), 1, nullptr);
//     LListe->AjouterOuvertureUnite("Source de la table", LTable->ClassName());
//     return LListe;
//   }

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Fondation/Generics.HashMap.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Delegue.h"
#include "Plateforme/Systeme/Interface.h"

VN_ENUMERATION(TypeDebugGenerique, dgErreur, dgRecommande, dgInfosColonnes, dgInfosMenu, dgInfos, dgSurAccederHint);
using TypesDebugGenerique = TEnsemble<TypeDebugGenerique>;

// One caption per kind, in the kinds' order: the inspector's check boxes and section titles.
inline constexpr TTableauEnum<TypeDebugGenerique, std::string_view> LibellesDebugGenerique{
  {"Erreur", "Recommandation", "InfoColonnes", "Menu", "Infos", "SurAccederHint"}};

// At most one HTML text per kind; several texts of a kind are joined by "<br>". Whoever
// receives a dictionary owns it.
class TypeDicoDebug : public THashMap<TypeDebugGenerique, std::string>
{
public:
  // The text follows the kind's text already held, after "<br>".
  void AjouterInfo(TypeDebugGenerique AGenre, const std::string& ATexte);
  // Takes in every text of the other dictionary (after ours for a kind both hold), then frees
  // it: the reference is nil afterwards. Nil changes nothing, and so does the dictionary itself.
  void Fusionner(std::unique_ptr<TypeDicoDebug>& AAutre);
  void Fusionner(std::unique_ptr<TypeDicoDebug>&& AAutre) { Fusionner(AAutre); }
};

// One developer command.
struct TDbgCommand
{
  using TCmdProc = TDelegue<void(TDbgCommand&)>;

  std::string Name;  // the menu's caption
  // Without action: the inspector opens the source unit in which this class is constructed.
  std::string ClassName;
  TCmdProc Execute;
  // When set, the menu item calls it directly instead of going through Execute.
  TDelegue<void(TObject*)> Event;
  int32_t Tag = 0;  // a value for the action, 1 or 0 for "on" and "off" for instance
  TObject* Data = nullptr;  // weak: free data for the action
};
VN_RECORD(TDbgCommand, VN_CHAMP(Name), VN_CHAMP(ClassName), VN_CHAMP_SANS_TYPE(Execute), VN_CHAMP_SANS_TYPE(Event), VN_CHAMP(Tag),
          VN_CHAMP(Data));

// The commands of a control, in the order of every answer while its state is unchanged: the
// inspector addresses a command by its position.
class TDbgCommandList
{
public:
  void AjouterCommande(const std::string& ACaption, const TDbgCommand::TCmdProc& AAction, int32_t ATag, TObject* AData);
  // A command that only opens the source unit in which AClassName is constructed.
  void AjouterOuvertureUnite(const std::string& ACaption, const std::string& AClassName);

  int Count() const { return static_cast<int>(FCommandes.size()); }
  TDbgCommand& operator[](int AIndex) { return FCommandes.at(static_cast<size_t>(AIndex)); }
  const TDbgCommand& operator[](int AIndex) const { return FCommandes.at(static_cast<size_t>(AIndex)); }
  auto begin() { return FCommandes.begin(); }
  auto end() { return FCommandes.end(); }
  auto begin() const { return FCommandes.begin(); }
  auto end() const { return FCommandes.end(); }

private:
  std::vector<TDbgCommand> FCommandes;
};

struct IInfoDebug : IInterface
{
  VN_IID(IInfoDebug, "{F5184480-4CA9-4F10-9080-C198C66A1602}");
  // A new dictionary, nil when the control has nothing to say. AGenres are the kinds the
  // caller shows; an answer may hold others, which the caller leaves out.
  virtual std::unique_ptr<TypeDicoDebug> GetInfosDebug(TypesDebugGenerique AGenres) = 0;
};

struct ICommandesDebug : IInterface
{
  VN_IID(ICommandesDebug, "{D1C61374-9EB3-4179-8008-1CEA370231E3}");
  // A new list, possibly empty; the caller frees it.
  virtual std::unique_ptr<TDbgCommandList> GetCommandesDebug() = 0;
};

// "(left,top) (right,bottom)".
std::string FormaterRectDebug(const TRect& ARect);
// The text in bold red, as HTML; the text is not escaped, so it may carry HTML itself.
std::string FormaterErreurDebug(const std::string& ATexte);
