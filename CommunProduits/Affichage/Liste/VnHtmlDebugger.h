#pragma once
// The HTML layout debugger: a skinned form beside an HTML viewer with the document's node tree
// (kind, colour sample, debug line of each node) and a memo with the chosen node's details. The
// node chosen in the tree is framed in the viewer; the tree's extra button marks the nodes whose
// drawn rectangles differ from their computed ones. The viewer opens it through the registered
// factory (TInstanciateurTVDebugger, handed out by the component-service instanciators).
//
//   LInstanciateurs->DefinirCreateurTVDebugger(CreateurDebuggerHtml);
//   ...
//   IPtr<IHtmlTVDebugger> D = LInstanciateurs->InstanciateurTVDebugger()->CreerDebugger(LViewer);
//   D->FillTree();
//   D->GetForm()->Show();

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/HTML/I_HtmlTVDebugger.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"

class TMemo;
class TVnCustomHTMLViewer;
class TVnSkinListeBoutonImage;

// The rule of the marking: a node whose drawn rectangle differs from its computed one, unless it
// is a table cell that only moved or that kept its height.
bool NoeudHtmlDeplace(const std::vector<TRect>& ACalcules, const std::vector<TRect>& ADessines, bool ACellule);

class TVnHtmlDebugger : public TVnSkinForm, public IHtmlTVDebugger
{
  VN_CLASSE(TVnHtmlDebugger, TVnSkinForm, IHtmlTVDebugger)
public:
  // AViewer must be an HTML viewer; the form belongs to AOwner.
  TVnHtmlDebugger(TComponent* AOwner, TControl* AViewer);
  ~TVnHtmlDebugger() override;

  // IHtmlTVDebugger
  void FillTree() override;
  void SelectHtmlNode(THtmlContent* ANode) override;
  TCustomForm* GetForm() override { return this; }

  // Marks the nodes moved since their layout (check box, bold red text) and shows them.
  void MarkMovedNodes();

  TVnTreeviewListe* Arbre() const { return FArbre; }
  TMemo* Memo() const { return FMemo; }
  TVnSkinListeBoutonImage* BoutonDeplaces() const { return FBoutonDeplaces; }
  TVnCustomHTMLViewer* Viewer() const { return FViewer; }
  // The HTML node behind a tree node; nil when none.
  THtmlContent* NoeudHtml(uint32_t ANumero) const;

protected:
  void ConstruireFiche() override;
  void ApresCreation() override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  // The tree node's data: the HTML nodes are not objects of the class library.
  struct TDonneeNoeud : TObject
  {
    THtmlContent* Noeud = nullptr;  // weak: the viewer's document owns it
  };
  void AjouterFils(uint32_t APere, const THtmlContent& ANoeud);
  uint32_t AjouterNoeud(uint32_t APere, const std::string& ACaption, THtmlContent* ANoeud);
  void ShowNodeInfos(const TypeTreeNode& ANode);

  void TVDebugChange(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode);
  void TVDebugNodeChecking(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode, bool& AAccept);
  void TVDebugHint(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode, std::string& AText);
  void ClicDeplaces(TObject* ASender);

  TVnCustomHTMLViewer* FViewer = nullptr;  // weak, watched
  TVnTreeviewListe* FArbre = nullptr;
  TMemo* FMemo = nullptr;
  TVnSkinListeBoutonImage* FBoutonDeplaces = nullptr;
  std::vector<std::unique_ptr<TDonneeNoeud>> FDonnees;
  std::map<const THtmlContent*, TDonneeNoeud*> FDonneesParNoeud;
};

// The factory the viewer asks for its debugger.
class TInstanciateurTVDebugger : public TObjetInterfacable, public IInstanciateurTVDebugger
{
  VN_CLASSE(TInstanciateurTVDebugger, TObjetInterfacable, IInstanciateurTVDebugger)
public:
  // A debugger of AControl owned by its form, or by the main form when it has none.
  IPtr<IHtmlTVDebugger> CreerDebugger(TControl* AControl) override;
};

// What the component-service instanciators register for the debugger's slot.
IPtr<IInstanciateurTVDebugger> CreateurDebuggerHtml();
