' Attaches to the client, lists the friends, sends a message, and places and ends a call.
Option Explicit

Dim orvix, convert, user, message, phoneCall

Set orvix = CreateObject("OrvixAuto.Orvix")
Set convert = orvix.Convert
orvix.Attach
WScript.Echo "Attached to Orvix " & orvix.Version & " as " & orvix.CurrentUser.FullName

For Each user In orvix.Friends
  WScript.Echo "Friend " & user.Handle & ": " & convert.OnlineStatusToText(user.OnlineStatus)
Next

Set message = orvix.SendMessage("bob", "Shall we talk?")
WScript.Echo "Message """ & message.Body & """: " & convert.ChatMessageStatusToText(message.Status)

Set phoneCall = orvix.PlaceCall("bob")
WScript.Echo "Call with " & phoneCall.PartnerHandle & ": " & convert.CallStatusToText(phoneCall.Status)
phoneCall.Finish
WScript.Echo "Call with " & phoneCall.PartnerHandle & ": " & convert.CallStatusToText(phoneCall.Status)

WScript.Echo "Done."
