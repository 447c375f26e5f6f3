// The serializer tests' probe records (tests/engine/io/nrbf/NrbfProbe.h).
using System;
using System.Collections;
using System.Collections.Generic;

[Serializable] public class NrbfProbeItem {
    public enum Mood { Calm = 0, Angry = 1, Odd = 7 }
    public int Id; public Mood Feel; public string Label;
}

[Serializable] public class NrbfProbe {
    public int Count = 3; public float Ratio = 0.5f; public bool Flag = true;
    public string Text = "start"; public string Missing;
    public NrbfProbeItem.Mood Feel = NrbfProbeItem.Mood.Angry;
    public NrbfProbeItem One = new NrbfProbeItem(); public NrbfProbeItem None;
    public List<NrbfProbeItem> Items = new List<NrbfProbeItem>();
    public List<NrbfProbeItem.Mood> Moods = new List<NrbfProbeItem.Mood>();
    public List<int> Numbers = new List<int>();
    public List<string> Words = new List<string>();
    public bool[] Bits = new bool[3]; public int[] Ints = new int[] { 1, 2 };
    public ArrayList Texts = new ArrayList();
    public Dictionary<int, bool> Seen = new Dictionary<int, bool>();
    private int _secret = 9;
}
