#pragma once
// The HTML layout debugger. The HTML viewer and the list reach the two HTML developer tools only
// through their factories (IInstanciateurTVDebugger, IInstanciateurMemoDebugger, declared with
// the component services that hand them out); without them their developer commands do nothing.
//
//   IPtr<IHtmlTVDebugger> LDebugger = LFabrique->CreerDebugger(AViewer);
//   LDebugger->FillTree();
//   LDebugger->GetForm()->Show();
//   LDebugger->SelectHtmlNode(LNoeudClique);   // the node clicked in the viewer, in the tree

#include "CommunProduits/Affichage/Fiches/I_InstanciateursServicesComposants.h"
#include "CommunProduits/Journal/I_HTMLDebug.h"
#include "Plateforme/Systeme/Interface.h"

class THtmlContent;
class TComponent;
class TControl;
class TCustomForm;

struct IHtmlTVDebugger : IInterface
{
  VN_IID(IHtmlTVDebugger, "{EAB6037F-B796-4518-8BF8-46F29A49AC04}");
  // Fills the tree from the document of the inspected viewer.
  virtual void FillTree() = 0;
  // Selects the tree node that shows ANode; nothing when none does.
  virtual void SelectHtmlNode(THtmlContent* ANode) = 0;
  // The debugger's form; showing it is the form's own operation.
  virtual TCustomForm* GetForm() = 0;
};
