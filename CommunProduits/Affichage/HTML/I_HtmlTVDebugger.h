#pragma once
// The HTML layout debugger and the factories of the two HTML developer tools. The HTML viewer
// and the list reach the tools only through these interfaces, handed out by the component
// services; without them their developer commands do nothing.
//
//   IPtr<IHtmlTVDebugger> LDebugger = LFabrique->CreerDebugger(AViewer);
//   LDebugger->FillTree();
//   LDebugger->GetForm()->Show();
//   LDebugger->SelectHtmlNode(LNoeudClique);   // the node clicked in the viewer, in the tree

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

struct IInstanciateurTVDebugger : IInterface
{
  VN_IID(IInstanciateurTVDebugger, "{F4368E3C-E09A-4921-9416-DF93327DF652}");
  // A new debugger inspecting AControl (an HTML viewer), owned by AControl's form, or by the
  // application's main form when AControl has none.
  virtual IPtr<IHtmlTVDebugger> CreerDebugger(TControl* AControl) = 0;
};

struct IInstanciateurMemoDebugger : IInterface
{
  VN_IID(IInstanciateurMemoDebugger, "{E36EC702-A9F8-439C-9CEC-912A9C6EFBE2}");
  // A new source memo owned by AOwner.
  virtual IPtr<IHTMLMemoDebug> CreerMemoDebug(TComponent* AOwner) = 0;
};
