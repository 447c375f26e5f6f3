// Drives the reference runtime's BinaryFormatter for the interop test and the benchmark:
//   new CLASS OUT      writes a new object of that class (constructor defaults)
//   rewrite IN OUT     reads a file and writes the graph again
//   dump IN            prints the canonical dump of a file's graph (same format as the C++ side)
//   bench IN N         writes and reads IN's graph N times in memory, prints "ns_per_save <n>"
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class Program {
    static object Read(string path) { using (var fs = File.OpenRead(path)) return new BinaryFormatter().Deserialize(fs); }
    static void Write(string path, object o) { using (var fs = File.Create(path)) new BinaryFormatter().Serialize(fs, o); }

    static int Main(string[] args) {
        try {
            switch (args[0]) {
                case "new": Write(args[2], Activator.CreateInstance(Type.GetType(args[1], true))); return 0;
                case "rewrite": Write(args[2], Read(args[1])); return 0;
                case "dump": {
                    var sb = new StringBuilder();
                    Dump(sb, "root", Read(args[1]));
                    var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
                    stdout.Write(sb.ToString()); stdout.Flush();
                    return 0;
                }
                case "bench": {
                    var graph = Read(args[1]);
                    int n = int.Parse(args[2]);
                    var bf = new BinaryFormatter();
                    var ms = new MemoryStream();
                    for (int i = 0; i < Math.Max(1, n / 10); ++i) { ms.SetLength(0); bf.Serialize(ms, graph); ms.Position = 0; bf.Deserialize(ms); }
                    var sw = Stopwatch.StartNew();
                    for (int i = 0; i < n; ++i) { ms.SetLength(0); bf.Serialize(ms, graph); ms.Position = 0; bf.Deserialize(ms); }
                    sw.Stop();
                    Console.WriteLine("ns_per_save " + (long)(sw.Elapsed.TotalMilliseconds * 1e6 / n));
                    return 0;
                }
            }
        } catch (Exception e) {
            Console.Error.WriteLine(e.ToString());
            return 2;
        }
        Console.Error.WriteLine("unknown command");
        return 1;
    }

    static string Hex(byte[] b) { return BitConverter.ToString(b).Replace("-", "").ToLowerInvariant(); }
    static string Text(string s) { return s == null ? "null" : "\"" + Hex(Encoding.UTF8.GetBytes(s)) + "\""; }

    // One line per value: path=value. Floats as their bit pattern, texts as UTF-8 hex.
    static void Dump(StringBuilder sb, string path, object v) {
        if (v == null) { sb.Append(path).Append("=null\n"); return; }
        var t = v.GetType();
        if (t == typeof(int)) { sb.Append(path).Append('=').Append((int)v).Append('\n'); return; }
        if (t == typeof(bool)) { sb.Append(path).Append('=').Append((bool)v ? "true" : "false").Append('\n'); return; }
        if (t == typeof(float)) { sb.Append(path).Append("=f").Append(BitConverter.ToInt32(BitConverter.GetBytes((float)v), 0).ToString("x8")).Append('\n'); return; }
        if (t == typeof(string)) { sb.Append(path).Append('=').Append(Text((string)v)).Append('\n'); return; }
        if (t.IsEnum) { sb.Append(path).Append("=e").Append(Convert.ToInt32(v)).Append('\n'); return; }
        if (v is IDictionary) {
            var d = (IDictionary)v;
            sb.Append(path).Append(".count=").Append(d.Count).Append('\n');
            int i = 0;
            foreach (DictionaryEntry e in d) { Dump(sb, path + "[" + i + "].key", e.Key); Dump(sb, path + "[" + i + "].value", e.Value); ++i; }
            return;
        }
        if (v is IList) {
            var l = (IList)v;
            sb.Append(path).Append(".count=").Append(l.Count).Append('\n');
            for (int i = 0; i < l.Count; ++i) Dump(sb, path + "[" + i + "]", l[i]);
            return;
        }
        sb.Append(path).Append(".class=").Append(t.FullName).Append('\n');
        var fields = t.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic).OrderBy(f => f.MetadataToken);
        foreach (var f in fields) Dump(sb, path + "." + f.Name, f.GetValue(v));
    }
}
